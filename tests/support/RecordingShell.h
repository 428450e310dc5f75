#pragma once

#include "platform/Shell.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTest>
#include <functional>

// Test double of the shell: records every call with its exact arguments and
// touches nothing outside the process. While it lives it is the shell the
// application uses.
class RecordingShell : public Shell {
public:
    enum class Call {
        ShellOpen,
        OpenAndWait,
        FindWindow,
        FindChildWindow,
        ShowWindow,
        EnableWindow,
        AppBarSetState,
        PrintWindowImage
    };

    // One call; the fields its call does not take keep their defaults.
    struct Record {
        Call call = Call::ShellOpen;
        QWidget* widget = nullptr; // the owner, or the window printed
        QString verb;
        QString target;
        QString parameters;
        QString folder;
        int showCommand = -1;
        WindowHandle window = 0; // the window acted on, or the parent searched
        QString className;
        bool enable = false;
        int state = -1;

        bool operator==(const Record& other) const {
            return call == other.call && widget == other.widget && verb == other.verb &&
                   target == other.target && parameters == other.parameters &&
                   folder == other.folder && showCommand == other.showCommand &&
                   window == other.window && className == other.className &&
                   enable == other.enable && state == other.state;
        }
    };

    // The records each call makes, for building expected lists.
    static Record shellOpened(QWidget* owner, const QString& verb, const QString& target,
                              const QString& parameters, const QString& folder, int showCommand) {
        Record r;
        r.call = Call::ShellOpen;
        r.widget = owner;
        r.verb = verb;
        r.target = target;
        r.parameters = parameters;
        r.folder = folder;
        r.showCommand = showCommand;
        return r;
    }
    static Record openedAndWaited(QWidget* owner, const QString& target, const QString& parameters,
                                  const QString& folder, int showCommand) {
        Record r = shellOpened(owner, QString(), target, parameters, folder, showCommand);
        r.call = Call::OpenAndWait;
        return r;
    }
    static Record foundWindow(const QString& className) {
        Record r;
        r.call = Call::FindWindow;
        r.className = className;
        return r;
    }
    static Record foundChildWindow(WindowHandle parent, const QString& className) {
        Record r = foundWindow(className);
        r.call = Call::FindChildWindow;
        r.window = parent;
        return r;
    }
    static Record shownWindow(WindowHandle window, int showCommand) {
        Record r;
        r.call = Call::ShowWindow;
        r.window = window;
        r.showCommand = showCommand;
        return r;
    }
    static Record enabledWindow(WindowHandle window, bool enable) {
        Record r;
        r.call = Call::EnableWindow;
        r.window = window;
        r.enable = enable;
        return r;
    }
    static Record appBarStateSet(int state) {
        Record r;
        r.call = Call::AppBarSetState;
        r.state = state;
        return r;
    }
    static Record printedWindowImage(QWidget* window) {
        Record r;
        r.call = Call::PrintWindowImage;
        r.widget = window;
        return r;
    }

    // Fake handles of the taskbar and its Start button.
    static constexpr WindowHandle Taskbar = 0x7a51;
    static constexpr WindowHandle StartButton = 0x7a52;

    QList<Record> calls;
    // What the window searches find; a class missing here (or mapped to 0)
    // finds no window.
    QHash<QString, WindowHandle> topWindows{{TaskbarWindowClass, Taskbar}};
    QHash<QPair<WindowHandle, QString>, WindowHandle> childWindows{
        {{Taskbar, StartButtonWindowClass}, StartButton}};
    // What openAndWait answers, and what runs while it "waits" (for a start
    // that succeeded), as window messages handled during the wait would; it
    // may start a nested wait.
    WaitResult waitResult = WaitResult::Ended;
    std::function<void()> whileWaiting;
    // Empty: printing succeeds; otherwise the printer's error text.
    QString printError;
    // Whether the system is Windows, which alone runs Windows programs and
    // the taskbar calls.
    bool windowsShell = true;

    RecordingShell() { Shell::setInstance(this); }
    ~RecordingShell() override { Shell::setInstance(nullptr); }
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    QList<Record> callsOf(Call call) const {
        QList<Record> found;
        for (const Record& r : calls) {
            if (r.call == call)
                found << r;
        }
        return found;
    }

    void shellOpen(QWidget* owner, const QString& verb, const QString& target,
                   const QString& parameters, const QString& folder, int showCommand) override {
        calls << shellOpened(owner, verb, target, parameters, folder, showCommand);
    }
    WaitResult openAndWait(QWidget* owner, const QString& target, const QString& parameters,
                           const QString& folder, int showCommand) override {
        calls << openedAndWaited(owner, target, parameters, folder, showCommand);
        // A copy runs, so it may replace itself (a nested wait).
        if (waitResult != WaitResult::NotStarted && whileWaiting) {
            const std::function<void()> during = whileWaiting;
            during();
        }
        return waitResult;
    }
    WindowHandle findWindow(const QString& className) override {
        calls << foundWindow(className);
        return topWindows.value(className);
    }
    WindowHandle findChildWindow(WindowHandle parent, const QString& className) override {
        calls << foundChildWindow(parent, className);
        return childWindows.value(qMakePair(parent, className));
    }
    void showWindow(WindowHandle window, int showCommand) override {
        calls << shownWindow(window, showCommand);
    }
    void enableWindow(WindowHandle window, bool enable) override {
        calls << enabledWindow(window, enable);
    }
    void appBarSetState(int state) override { calls << appBarStateSet(state); }
    bool runsWindowsPrograms() const override { return windowsShell; }
    bool printWindowImage(QWidget* window, QString* error) override {
        calls << printedWindowImage(window);
        if (error)
            *error = printError;
        return printError.isEmpty();
    }
};

// Readable records in failed comparisons of record lists.
inline char* toString(const RecordingShell::Record& r) {
    static const char* const names[] = {"shellOpen",       "openAndWait",     "findWindow",
                                        "findChildWindow", "showWindow",      "enableWindow",
                                        "appBarSetState",  "printWindowImage"};
    const auto quoted = [](const QString& text) {
        return QLatin1Char('"') + text + QLatin1Char('"');
    };
    const QStringList fields{QLatin1String("widget=0x") + QString::number(quintptr(r.widget), 16),
                             QLatin1String("verb=") + quoted(r.verb),
                             QLatin1String("target=") + quoted(r.target),
                             QLatin1String("parameters=") + quoted(r.parameters),
                             QLatin1String("folder=") + quoted(r.folder),
                             QLatin1String("show=") + QString::number(r.showCommand),
                             QLatin1String("window=0x") + QString::number(r.window, 16),
                             QLatin1String("class=") + quoted(r.className),
                             QLatin1String("enable=") + QString::number(r.enable),
                             QLatin1String("state=") + QString::number(r.state)};
    return QTest::toString(QLatin1String(names[int(r.call)]) + QLatin1Char('(') +
                           fields.join(QLatin1Char(' ')) + QLatin1Char(')'));
}
