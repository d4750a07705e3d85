/*
 * Registers designers in order of construction, so that the last entry is the current one. A
 * designer removes its own entry by value and may therefore go before those opened after it.
 */
#include "model/designer_link.h"

namespace qv {
namespace {

std::vector<TQvDesigner*>& OpenDesigners() {
    static std::vector<TQvDesigner*> designers;
    return designers;
}

}  // namespace

TQvDesigner::TQvDesigner() {
    OpenDesigners().push_back(this);
}

TQvDesigner::~TQvDesigner() {
    std::erase(OpenDesigners(), this);
}

TQvDesigner* CurrentDesigner() {
    return OpenDesigners().empty() ? nullptr : OpenDesigners().back();
}

void EditObjectText(TQvView* view) {
    if (TQvDesigner* designer = CurrentDesigner()) {
        designer->ShowEditor(view);
    }
}

TQvDesignerLink& DesignerLink() {
    static TQvDesignerLink link;
    return link;
}

}  // namespace qv
