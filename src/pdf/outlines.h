// The outline (bookmark) tree. TPDFOutlines owns the items of every level.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/color.h"

namespace qv {

class TPDFAction;
class TPDFActions;
class TPDFObjectWriter;

class TPDFOutlineItem {
public:
    std::string Title;
    /// The charset of `Title`; 0 writes its bytes as they are.
    std::uint8_t Charset = 0;
    bool Expanded = false;
    std::shared_ptr<TPDFAction> Action;
    TColor Color = 0;
    bool Bold = false;
    bool Italic = false;

private:
    friend class TPDFOutlines;

    int FObjectNumber = 0;
    int FChildCount = 0;
    TPDFOutlineItem* FParent = nullptr;
    TPDFOutlineItem* FPrevious = nullptr;
    TPDFOutlineItem* FNext = nullptr;
    TPDFOutlineItem* FFirst = nullptr;
    TPDFOutlineItem* FLast = nullptr;
};

class TPDFOutlines {
public:
    TPDFOutlines() = default;
    TPDFOutlines(const TPDFOutlines&) = delete;
    TPDFOutlines& operator=(const TPDFOutlines&) = delete;

    /// Appends a child to `parent`, or a top-level item.
    TPDFOutlineItem& Add(std::string title, TPDFOutlineItem* parent = nullptr);

    void RegisterActions(TPDFActions& actions) const;
    /// Returns the object number of the root, or 0 when there are no items. `styled` adds colours and font styles.
    int Save(TPDFObjectWriter& writer, bool styled);

private:
    static void SaveOutlineItem(TPDFObjectWriter& writer, const TPDFOutlineItem& item, bool styled);
    static void SaveLink(TPDFObjectWriter& writer, const char* key, const TPDFOutlineItem* target);

    TPDFOutlineItem FRoot;
    std::deque<TPDFOutlineItem> FItems;
};

}  // namespace qv
