// The four optional out arguments through which a type or a type library tells its name and help.
#pragma once

#include <cstdint>

#include <QString>

#include "platform/automation/out_argument.h"

namespace qv {

struct TDocumentationOuts {
    BSTR* Name;
    BSTR* Help;
    std::uint32_t* HelpContext;
    BSTR* HelpFile;

    HRESULT Fill(const QString& name, const QString& help = {}) const noexcept {
        ClearOuts(Name, Help, HelpContext, HelpFile);
        return Guard([&] {
            if (Name) {
                Store(Name, name);
            }
            if (Help && !help.isEmpty()) {
                Store(Help, help);
            }
        });
    }
};

}  // namespace qv
