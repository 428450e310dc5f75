#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// The Windows shell and taskbar calls the application makes, behind one
// interface: a Win32 implementation, a desktop one for Linux, and a
// recording double for tests.
class Shell {
public:
    using WindowHandle = quintptr; // 0: no window

    enum ShowCommand { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWNA = 8 };
    enum AppBarState { ABS_MANUAL = 0, ABS_AUTOHIDE = 1, ABS_ALWAYSONTOP = 2 };

    virtual ~Shell() = default;

    // ShellExecute: fired without examining the result.
    virtual void shellOpen(QWidget* owner, const QString& verb, const QString& target,
                           const QString& parameters, const QString& folder, int showCommand) = 0;
    // How a wait on a started program came out.
    enum class WaitResult {
        NotStarted, // nothing could be started
        Ended,      // the started program has ended
        NotEnded    // no process to wait for, or the application is closing
    };
    // ShellExecuteEx with a wait on the started process. The wait sleeps until
    // a window message arrives or the process ends, handling the messages, so
    // other handlers (and further waits) run inside it; quitting the
    // application ends it.
    virtual WaitResult openAndWait(QWidget* owner, const QString& target, const QString& parameters,
                                   const QString& folder, int showCommand) = 0;
    virtual WindowHandle findWindow(const QString& className) = 0;
    virtual WindowHandle findChildWindow(WindowHandle parent, const QString& className) = 0;
    virtual void showWindow(WindowHandle window, int showCommand) = 0;
    virtual void enableWindow(WindowHandle window, bool enable) = 0;
    // SHAppBarMessage(ABM_SETSTATE) on the taskbar.
    virtual void appBarSetState(int state) = 0;
    // Whether this system runs Windows programs and the Windows taskbar
    // calls. Where it does not, the demonstrations with Execute on say so
    // instead of calling anything; documents, folders, mail and web
    // addresses still open everywhere.
    virtual bool runsWindowsPrograms() const = 0;
    // Prints the window's image on the default printer as one job. Without a
    // usable printer returns false and the printer's error text in *error.
    virtual bool printWindowImage(QWidget* window, QString* error) = 0;

    // The shell the application uses; tests install their double here.
    static Shell& instance();
    // Installs a replacement (not owned); nullptr restores the platform's own.
    static void setInstance(Shell* shell);
};

// The window class of the Windows taskbar and of its Start button.
inline const QString TaskbarWindowClass = QStringLiteral("Shell_TrayWnd");
inline const QString StartButtonWindowClass = QStringLiteral("Button");
