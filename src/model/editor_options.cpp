#include "model/editor_options.h"

namespace qv {

TQvEditorOptions& EditorOptions() {
    static TQvEditorOptions options;
    return options;
}

TQvDesignerSettings& DesignerSettings() {
    static TQvDesignerSettings settings;
    return settings;
}

}  // namespace qv
