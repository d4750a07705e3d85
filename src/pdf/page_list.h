// A list that owns pages of one kind.
#pragma once

#include <memory>
#include <vector>

namespace qv {

class TPDFDocument;
class TPDFPage;

enum class TPDFPageKind { Ordinary, Form };

class TPDFPages {
public:
    TPDFPages(TPDFDocument& document, TPDFPageKind kind);
    ~TPDFPages();

    TPDFPage& Add();
    int Count() const { return static_cast<int>(FItems.size()); }
    /// Raises TPDFException for an index outside the list.
    TPDFPage& Items(int index) const;
    void Save() const;

private:
    TPDFDocument& FDocument;
    TPDFPageKind FKind;
    std::vector<std::unique_ptr<TPDFPage>> FItems;
};

}  // namespace qv
