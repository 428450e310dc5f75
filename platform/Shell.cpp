#include "platform/Shell.h"

#ifdef Q_OS_WIN
#include "platform/ShellWindows.h"
using PlatformShell = ShellWindows;
#else
#include "platform/ShellDesktop.h"
using PlatformShell = ShellDesktop;
#endif

namespace {
PlatformShell platformShell;
Shell* current = &platformShell;
} // namespace

Shell& Shell::instance() {
    return *current;
}

void Shell::setInstance(Shell* shell) {
    current = shell ? shell : &platformShell;
}
