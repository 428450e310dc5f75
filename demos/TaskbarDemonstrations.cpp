#include "demos/TaskbarDemonstrations.h"

#include "demos/DemoPage.h"
#include "platform/Shell.h"
#include "widgets/Controls.h"
#include "widgets/Host.h"

#include <QTextEdit>

using Demo::Snippet;
using Demo::SnippetLine;
using Demo::Token;

namespace {

// "FindWindow('Shell_TrayWnd',  nil)" as the snippets colour it, after the
// text that leads to it.
SnippetLine findTaskbar(const QString& before, Token nilKind) {
    return {{Token::Plain, before},
            {Token::Literal, QStringLiteral("'Shell_TrayWnd'")},
            {Token::Plain, QStringLiteral(", ")},
            {nilKind, QStringLiteral(" nil")}};
}

Snippet taskbarWindowSnippet(const char* comment, const char* showCommand) {
    SnippetLine call = findTaskbar(QStringLiteral("   ShowWindow(FindWindow("), Token::Navy);
    call.append(
        {Token::Plain, QStringLiteral("), ") + QLatin1String(showCommand) + QStringLiteral(");")});
    return {Demo::line(Token::Comment, QLatin1String(comment)), call};
}

// Both Start-button snippets carry the comment "Disable Start Button".
Snippet startButtonSnippet(const char* enable) {
    SnippetLine call =
        findTaskbar(QStringLiteral("   EnableWindow(FindWindowEx(FindWindow("), Token::Navy);
    call.append(
        {{Token::Plain, QStringLiteral("), ")},
         {Token::Literal, QStringLiteral("0")},
         {Token::Plain, QStringLiteral(", ")},
         {Token::Literal, QStringLiteral("'Button'")},
         {Token::Plain, QStringLiteral(", ")},
         {Token::Navy, QStringLiteral(" nil")},
         {Token::Plain, QStringLiteral("), ") + QLatin1String(enable) + QStringLiteral(");")}});
    return {Demo::line(Token::Comment, QStringLiteral("   //Disable Start Button")), call};
}

// Both auto-hide snippets carry the comment "Enable AutoHide for Taskbar";
// they differ in the state line.
Snippet autoHideSnippet(const SnippetLine& stateLine) {
    SnippetLine find =
        findTaskbar(QStringLiteral("        ABData.hWnd := FindWindow("), Token::Keyword);
    find.append({Token::Plain, QStringLiteral(");")});
    return {
        Demo::line(Token::Comment, QStringLiteral("   //Enable AutoHide for Taskbar")),
        Demo::line(Token::Keyword, QStringLiteral("   Var")),
        Demo::line(Token::Plain, QStringLiteral("        ABData : TAppBarData;")),
        Demo::line(Token::Keyword, QStringLiteral("   begin")),
        Demo::line(Token::Plain, QStringLiteral("        ABData.cbSize := sizeof(tappbardata);")),
        find,
        stateLine,
        {{Token::Plain, QStringLiteral("        SHAppBarMessage(")},
         {Token::Literal, QStringLiteral("$0000000a")},
         {Token::Plain, QStringLiteral(", ABData);")}},
        Demo::line(Token::Keyword, QStringLiteral("   end;")),
    };
}

void setStartButtonEnabled(Shell& shell, bool enable) {
    const Shell::WindowHandle taskbar = shell.findWindow(TaskbarWindowClass);
    shell.enableWindow(shell.findChildWindow(taskbar, StartButtonWindowClass), enable);
}

// One button of the page: where it sits, its header caption and snippet,
// and what it performs while ExecuteMode is on. No result is examined: a
// missing window is passed on as a null one.
struct TaskbarDemo {
    const char* name;
    const char* caption;
    int x;
    int y;
    void (TaskbarDemonstrations::*click)();
    bool shellApiCaption; // otherwise the home caption
    Snippet (*snippet)();
    void (*operate)(Shell&);
};

const TaskbarDemo taskbarDemos[] = {
    {"Button7", "Hide Taskbar", 0, 0, &TaskbarDemonstrations::Button7Click, false,
     [] { return taskbarWindowSnippet("   //Hide the Taskbar", "SW_HIDE"); },
     [](Shell& shell) { shell.showWindow(shell.findWindow(TaskbarWindowClass), Shell::SW_HIDE); }},
    {"Button9", "Disable Start Button", 0, 35, &TaskbarDemonstrations::Button9Click, false,
     [] { return startButtonSnippet("False"); },
     [](Shell& shell) { setStartButtonEnabled(shell, false); }},
    {"Button11", "Show Taskbar", 276, 0, &TaskbarDemonstrations::Button11Click, false,
     [] { return taskbarWindowSnippet("   //Show the Taskbar", "SW_SHOWNA"); },
     [](Shell& shell) {
         shell.showWindow(shell.findWindow(TaskbarWindowClass), Shell::SW_SHOWNA);
     }},
    {"Button13", "Enable Start Button", 276, 35, &TaskbarDemonstrations::Button13Click, false,
     [] { return startButtonSnippet("True"); },
     [](Shell& shell) { setStartButtonEnabled(shell, true); }},
    {"Button15", "Disable AutoHide Taskbar", 552, 35, &TaskbarDemonstrations::Button15Click, true,
     [] {
         return autoHideSnippet(
             Demo::line(Token::Plain, QStringLiteral("        ABData.lParam := LParam(0);")));
     },
     [](Shell& shell) { shell.appBarSetState(Shell::ABS_MANUAL); }},
    {"Button17", "Enable AutoHide Taskbar", 552, 70, &TaskbarDemonstrations::Button17Click, true,
     [] {
         return autoHideSnippet(
             {{Token::Plain, QStringLiteral("        ABData.lParam := LParam(ABS_ALWAYSONTOP ")},
              {Token::Keyword, QStringLiteral("or")},
              {Token::Plain, QStringLiteral(" ABS_AUTOHIDE);")}});
     },
     [](Shell& shell) { shell.appBarSetState(Shell::ABS_AUTOHIDE | Shell::ABS_ALWAYSONTOP); }},
};

} // namespace

TaskbarDemonstrations::TaskbarDemonstrations(Host& host) : QObject(host.mainWindow()), host_(host) {
    fillBackground(host_.DelphiExamplesTaskbar, 0xAACEAA);
    for (const TaskbarDemo& demo : taskbarDemos) {
        QPushButton* button = makeButton(host_.Panel17, QLatin1String(demo.name),
                                         QLatin1String(demo.caption), tahoma(15));
        button->setGeometry(demo.x, demo.y, 270, 25);
        connect(button, &QPushButton::clicked, this, demo.click);
    }
}

void TaskbarDemonstrations::Label17Click() {
    Demo::openPage(host_, host_.DelphiExamplesTaskbar, host_.HomeCloseButton1, host_.Panel17);
}

void TaskbarDemonstrations::Button7Click() {
    runDemo("Button7");
}
void TaskbarDemonstrations::Button9Click() {
    runDemo("Button9");
}
void TaskbarDemonstrations::Button11Click() {
    runDemo("Button11");
}
void TaskbarDemonstrations::Button13Click() {
    runDemo("Button13");
}
void TaskbarDemonstrations::Button15Click() {
    runDemo("Button15");
}
void TaskbarDemonstrations::Button17Click() {
    runDemo("Button17");
}

void TaskbarDemonstrations::runDemo(const char* buttonName) {
    for (const TaskbarDemo& demo : taskbarDemos) {
        if (qstrcmp(demo.name, buttonName) != 0)
            continue;
        QTextEdit* display = host_.RichEdit1;
        Demo::setScrollBars(display, false);
        host_.Label1->setText(demo.shellApiCaption ? Demo::ShellApiCaption : Host::HomeCaption);
        display->clear();
        Demo::writeSnippet(display, demo.snippet());
        if (host_.ExecuteMode && Demo::runsWindowsPrograms(Demo::WindowsTaskbarShown))
            demo.operate(Shell::instance());
        return;
    }
}
