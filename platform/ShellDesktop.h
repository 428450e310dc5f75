#pragma once

#include "platform/Shell.h"

#include <QStringList>
#include <QUrl>

// Linux and other desktops: "open" goes to the desktop's default application
// or starts a program; there is no Windows taskbar to act on.
class ShellDesktop : public Shell {
public:
    // What an "open" request becomes on this desktop.
    struct OpenPlan {
        enum Kind { Ignore, StartProgram, OpenUrl };
        Kind kind = Ignore;
        QUrl url;
        QString program;
        QStringList arguments;
        QString folder;
    };

    // A web address ("www." goes to http), a mail or other link with a scheme
    // (a single letter is a drive, not a scheme), or a local file or folder:
    // a relative one, and the empty target, resolved against the folder, or
    // against the current folder when none is given.
    static QUrl targetUrl(const QString& target, const QString& folder);
    // Only the verb "open" (or none) does anything; an executable file is
    // started with the parameters, anything else opened by its address.
    static OpenPlan planOpen(const QString& verb, const QString& target, const QString& parameters,
                             const QString& folder);

    void shellOpen(QWidget* owner, const QString& verb, const QString& target,
                   const QString& parameters, const QString& folder, int showCommand) override;
    WaitResult openAndWait(QWidget* owner, const QString& target, const QString& parameters,
                           const QString& folder, int showCommand) override;
    WindowHandle findWindow(const QString& className) override;
    WindowHandle findChildWindow(WindowHandle parent, const QString& className) override;
    void showWindow(WindowHandle window, int showCommand) override;
    void enableWindow(WindowHandle window, bool enable) override;
    void appBarSetState(int state) override;
    bool runsWindowsPrograms() const override { return false; }
    bool printWindowImage(QWidget* window, QString* error) override;
};
