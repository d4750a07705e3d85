/*
 * Hands out the installed spooler, or else one shared system spooler, built on the first call that
 * needs it.
 */
#include "platform/print/spooler.h"

#include <utility>

#include "platform/print/system_spooler.h"

namespace qv {

namespace {

TSpooler* installedSpooler = nullptr;

}  // namespace

TSpooler& Spooler() {
    if (installedSpooler) {
        return *installedSpooler;
    }
    static TSystemSpooler system;
    return system;
}

TSpooler* InstallSpooler(TSpooler* spooler) {
    return std::exchange(installedSpooler, spooler);
}

}  // namespace qv
