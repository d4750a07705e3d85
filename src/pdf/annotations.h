// Link annotations and the actions they trigger. A page owns its annotations; actions are shared between the
// document's list and whatever refers to them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pdf/path.h"
#include "platform/color.h"

namespace qv {

class TPDFObjectWriter;
class TPDFPage;

class TPDFAction {
public:
    virtual ~TPDFAction() = default;

    /// 0 until the action is registered with a document.
    int ObjectNumber() const { return FObjectNumber; }
    void Save(TPDFObjectWriter& writer) const;

    /// Runs after this one.
    std::shared_ptr<TPDFAction> Next;

private:
    friend class TPDFActions;

    virtual void SaveEntries(TPDFObjectWriter& writer) const = 0;

    int FObjectNumber = 0;
};

class TPDFURLAction final : public TPDFAction {
public:
    explicit TPDFURLAction(std::string url);

    /// Raises TPDFException for an empty text.
    void SetURL(std::string url);

private:
    void SaveEntries(TPDFObjectWriter& writer) const override;

    std::string FURL;
};

/// The actions of one generation.
class TPDFActions {
public:
    explicit TPDFActions(TPDFObjectWriter& writer) : FWriter(writer) {}
    TPDFActions(const TPDFActions&) = delete;
    TPDFActions& operator=(const TPDFActions&) = delete;
    ~TPDFActions();

    /// Numbers and keeps the action, unless it is registered already.
    void Add(std::shared_ptr<TPDFAction> action);
    /// Registers every action that a registered one leads to.
    void AddChainedActions();
    void Save() const;

private:
    TPDFObjectWriter& FWriter;
    std::vector<std::shared_ptr<TPDFAction>> FItems;
};

class TPDFCustomAnnotation {
public:
    virtual ~TPDFCustomAnnotation() = default;

    int ObjectNumber() const { return FObjectNumber; }
    /// In caller units; stored in whole points.
    void SetRect(const TPDFBox& box);
    virtual void Save(TPDFObjectWriter& writer) const = 0;

    std::uint8_t Flags = 0;
    std::string Border = "[0 0 1]";
    TColor Color = 0x00FFFF;

protected:
    explicit TPDFCustomAnnotation(TPDFPage& page);

    TPDFPage& Page() const { return FPage; }
    void SaveAppearance(TPDFObjectWriter& writer) const;

private:
    TPDFPage& FPage;
    int FObjectNumber;
    TPDFBox FRect;
};

class TPDFActionAnnotation final : public TPDFCustomAnnotation {
public:
    /// Made by TPDFPage::AddLink.
    explicit TPDFActionAnnotation(TPDFPage& page) : TPDFCustomAnnotation(page) {}

    void SetAction(std::shared_ptr<TPDFAction> action);
    void Save(TPDFObjectWriter& writer) const override;

private:
    std::shared_ptr<TPDFAction> FAction;
};

/// "[r g b ]", as annotations and outline items write their colour.
std::string PDFColorArray(TColor color);

}  // namespace qv
