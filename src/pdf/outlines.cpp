#include "pdf/outlines.h"

#include <utility>

#include "pdf/annotations.h"
#include "pdf/object_writer.h"
#include "pdf/syntax.h"

namespace qv {
namespace {

constexpr int kItalicFlag = 1;
constexpr int kBoldFlag = 2;

void SaveStyle(TPDFObjectWriter& writer, const TPDFOutlineItem& item) {
    if (item.Color != 0) {
        writer.WriteLine("/C " + PDFColorArray(item.Color));
    }
    if (const int flags = (item.Bold ? kBoldFlag : 0) | (item.Italic ? kItalicFlag : 0); flags != 0) {
        writer.WriteLine("/F " + std::to_string(flags));
    }
}

}  // namespace

TPDFOutlineItem& TPDFOutlines::Add(std::string title, TPDFOutlineItem* parent) {
    TPDFOutlineItem& owner = parent ? *parent : FRoot;
    TPDFOutlineItem& item = FItems.emplace_back();
    item.Title = std::move(title);
    item.FParent = &owner;
    item.FPrevious = std::exchange(owner.FLast, &item);
    (item.FPrevious ? item.FPrevious->FNext : owner.FFirst) = &item;
    ++owner.FChildCount;
    return item;
}

void TPDFOutlines::RegisterActions(TPDFActions& actions) const {
    for (const TPDFOutlineItem& item : FItems) {
        actions.Add(item.Action);
    }
}

int TPDFOutlines::Save(TPDFObjectWriter& writer, bool styled) {
    if (FItems.empty()) {
        return 0;
    }
    FRoot.FObjectNumber = writer.NewObjectNumber();
    for (TPDFOutlineItem& item : FItems) {
        item.FObjectNumber = writer.NewObjectNumber();
    }
    for (const TPDFOutlineItem& item : FItems) {
        SaveOutlineItem(writer, item, styled);
    }
    writer.StartObject(FRoot.FObjectNumber);
    writer.WriteLine("/Type /Outlines");
    writer.WriteLine("/Count " + std::to_string(FItems.size()));
    SaveLink(writer, "/First", FRoot.FFirst);
    SaveLink(writer, "/Last", FRoot.FLast);
    writer.CloseObject();
    return FRoot.FObjectNumber;
}

void TPDFOutlines::SaveOutlineItem(TPDFObjectWriter& writer, const TPDFOutlineItem& item, bool styled) {
    writer.StartObject(item.FObjectNumber);
    writer.WriteLine("/Title " + (item.Charset != 0 ? writer.HexString(AnsiToUnicodeHex(item.Title, item.Charset))
                                                    : writer.LiteralString(item.Title)));
    if (styled) {
        SaveStyle(writer, item);
    }
    if (item.FChildCount > 0) {
        writer.WriteLine("/Count " + std::to_string(item.Expanded ? item.FChildCount : -item.FChildCount));
    }
    SaveLink(writer, "/First", item.FFirst);
    SaveLink(writer, "/Last", item.FLast);
    SaveLink(writer, "/Parent", item.FParent);
    SaveLink(writer, "/Next", item.FNext);
    SaveLink(writer, "/Prev", item.FPrevious);
    if (item.Action) {
        writer.WriteReference("/A", item.Action->ObjectNumber());
    }
    writer.CloseObject();
}

void TPDFOutlines::SaveLink(TPDFObjectWriter& writer, const char* key, const TPDFOutlineItem* target) {
    if (target) {
        writer.WriteReference(key, target->FObjectNumber);
    }
}

}  // namespace qv
