/*
 * Creates pages of the list's one kind and owns them through pointers, so that references handed
 * out stay valid while the list grows; saving follows the order in which they were added.
 */
#include "pdf/page_list.h"

#include "pdf/page.h"
#include "pdf/pdf_error.h"

namespace qv {

TPDFPages::TPDFPages(TPDFDocument& document, TPDFPageKind kind) : FDocument(document), FKind(kind) {}

TPDFPages::~TPDFPages() = default;

TPDFPage& TPDFPages::Add() {
    return *FItems.emplace_back(std::make_unique<TPDFPage>(FDocument, FKind));
}

TPDFPage& TPDFPages::Items(int index) const {
    if (index < 0 || index >= Count()) {
        throw TPDFException(pdf_message::kOutOfRange);
    }
    return *FItems[index];
}

void TPDFPages::Save() const {
    for (const auto& page : FItems) {
        page->Save();
    }
}

}  // namespace qv
