#include "platform/ShellWindows.h"

#include "platform/WindowPrinting.h"

#include <QEventLoop>
#include <QWidget>
#include <QWinEventNotifier>

// After the interface: <windows.h> defines SW_HIDE and friends as macros.
#include <qt_windows.h>
#include <shellapi.h>

namespace {

LPCWSTR wide(const QString& text) {
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

// Parameters, folder and verb left empty pass as nil.
LPCWSTR wideOrNil(const QString& text) {
    return text.isEmpty() ? nullptr : wide(text);
}

HWND handleOf(QWidget* owner) {
    return owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
}

HWND toHwnd(Shell::WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}

Shell::WindowHandle fromHwnd(HWND window) {
    return reinterpret_cast<Shell::WindowHandle>(window);
}

} // namespace

void ShellWindows::shellOpen(QWidget* owner, const QString& verb, const QString& target,
                             const QString& parameters, const QString& folder, int showCommand) {
    // The target passes even when empty: the shell then opens the current
    // folder.
    ShellExecuteW(handleOf(owner), wideOrNil(verb), wide(target), wideOrNil(parameters),
                  wideOrNil(folder), showCommand);
}

Shell::WaitResult ShellWindows::openAndWait(QWidget* owner, const QString& target,
                                            const QString& parameters, const QString& folder,
                                            int showCommand) {
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.hwnd = handleOf(owner);
    info.lpVerb = nullptr; // the default verb
    info.lpFile = wide(target);
    info.lpParameters = wideOrNil(parameters);
    info.lpDirectory = wideOrNil(folder);
    info.nShow = showCommand;
    if (!ShellExecuteExW(&info))
        return WaitResult::NotStarted;
    // Without a process handle (the request went to a running program)
    // there is nothing to wait for.
    if (!info.hProcess)
        return WaitResult::NotEnded;

    // The event loop sleeps until a window message arrives or the process
    // handle signals (at once if the process has already ended); quitting
    // the application ends this loop as it ends every event loop.
    {
        QWinEventNotifier ended(info.hProcess);
        QEventLoop loop;
        QObject::connect(&ended, &QWinEventNotifier::activated, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const bool hasEnded = WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0;
    CloseHandle(info.hProcess);
    return hasEnded ? WaitResult::Ended : WaitResult::NotEnded;
}

Shell::WindowHandle ShellWindows::findWindow(const QString& className) {
    return fromHwnd(FindWindowW(wide(className), nullptr));
}

Shell::WindowHandle ShellWindows::findChildWindow(WindowHandle parent, const QString& className) {
    return fromHwnd(FindWindowExW(toHwnd(parent), nullptr, wide(className), nullptr));
}

void ShellWindows::showWindow(WindowHandle window, int showCommand) {
    ShowWindow(toHwnd(window), showCommand);
}

void ShellWindows::enableWindow(WindowHandle window, bool enable) {
    EnableWindow(toHwnd(window), enable ? TRUE : FALSE);
}

void ShellWindows::appBarSetState(int state) {
    APPBARDATA data = {};
    data.cbSize = sizeof(data);
    data.hWnd = FindWindowW(wide(TaskbarWindowClass), nullptr);
    data.lParam = state;
    SHAppBarMessage(ABM_SETSTATE, &data);
}

bool ShellWindows::printWindowImage(QWidget* window, QString* error) {
    return printWindowImageOnDefaultPrinter(window, error);
}
