#pragma once

#include "platform/Shell.h"

// Windows: the shell, window and taskbar calls themselves. The header stays
// free of <windows.h>, whose SW_ macros would rewrite the interface's names.
class ShellWindows : public Shell {
public:
    void shellOpen(QWidget* owner, const QString& verb, const QString& target,
                   const QString& parameters, const QString& folder, int showCommand) override;
    WaitResult openAndWait(QWidget* owner, const QString& target, const QString& parameters,
                           const QString& folder, int showCommand) override;
    WindowHandle findWindow(const QString& className) override;
    WindowHandle findChildWindow(WindowHandle parent, const QString& className) override;
    void showWindow(WindowHandle window, int showCommand) override;
    void enableWindow(WindowHandle window, bool enable) override;
    void appBarSetState(int state) override;
    bool runsWindowsPrograms() const override { return true; }
    bool printWindowImage(QWidget* window, QString* error) override;
};
