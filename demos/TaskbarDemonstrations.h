#pragma once

#include <QObject>

class Host;

// The taskbar demonstrations: the page "Taskbar / Start Menu / Toolbars" with
// six buttons that write a coloured snippet into the rich-text display and,
// while the main window's ExecuteMode is on, hide or show the Windows
// taskbar, disable or enable its Start button or switch its auto-hide.
class TaskbarDemonstrations : public QObject {
public:
    explicit TaskbarDemonstrations(Host& host);

    // Opens the page (code example entry 2).
    void Label17Click();

    void Button7Click();  // "Hide Taskbar"
    void Button9Click();  // "Disable Start Button"
    void Button11Click(); // "Show Taskbar"
    void Button13Click(); // "Enable Start Button"
    void Button15Click(); // "Disable AutoHide Taskbar"
    void Button17Click(); // "Enable AutoHide Taskbar"

private:
    void runDemo(const char* buttonName);

    Host& host_;
};
