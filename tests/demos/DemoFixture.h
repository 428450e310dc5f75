#pragma once

#include "app/Application.h"
#include "app/Unit_Home.h"
#include "support/RecordingMessages.h"
#include "support/RecordingShell.h"
#include "widgets/Controls.h"

#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

// A running main window with the shell and the message boxes recorded.
struct DemoFixture {
    std::unique_ptr<Application> app;
    TForm_Home* home = nullptr;
    RecordingShell shell;
    RecordingMessages messages;

    void start() {
        messages.messages.clear();
        messages.errors.clear();
        shell.waitResult = Shell::WaitResult::Ended;
        shell.whileWaiting = nullptr;
        shell.windowsShell = true;
        shell.topWindows = {{TaskbarWindowClass, RecordingShell::Taskbar}};
        app = std::make_unique<Application>();
        home = &app->home();
        app->start();
        shell.calls.clear();
    }
    void stop() { app.reset(); }

    template <typename T> T* find(const QString& name) {
        T* widget = home->findChild<T*>(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }
    // Sets the outer width, border included, as the layout rules read it.
    void setWidth(int width) {
        const int border = home->frameGeometry().width() - home->width();
        home->resize(width - border, 700);
    }
    // What the display beside the left menu is given: the client width, less
    // the menu's 398 while the menu stays.
    int displayWidth(bool menuShown) const { return home->width() - (menuShown ? 398 : 0); }
};

// What Execute shows, off Windows, instead of starting a Windows program or
// acting on the Windows taskbar.
inline const QString WindowsProgramShown = QStringLiteral(
    "This demonstration starts a Windows program; on this system it is shown, not run.");
inline const QString WindowsTaskbarShown = QStringLiteral(
    "This demonstration changes the Windows taskbar; on this system it is shown, not run.");

// A design colour written $BBGGRR.
inline QColor bgr(quint32 value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// A run of equally formatted text in a rich-text line.
struct Run {
    QString text;
    QColor colour;
    bool bold;
    bool operator==(const Run& other) const {
        return text == other.text && colour == other.colour && bold == other.bold;
    }
};

inline char* toString(const Run& run) {
    return QTest::toString(
        QStringLiteral("\"%1\" %2%3")
            .arg(run.text, run.colour.name(), run.bold ? QStringLiteral(" bold") : QString()));
}

inline QStringList linesOf(QTextEdit* edit) {
    QStringList lines;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

// The runs of line `index` (from 0), merged where the format is the same.
inline QList<Run> runsOf(QTextEdit* edit, int index) {
    QList<Run> runs;
    const QTextBlock block = edit->document()->findBlockByNumber(index);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const Run run{fragment.text(), fragment.charFormat().foreground().color(),
                      fragment.charFormat().fontWeight() >= QFont::Bold};
        if (!runs.isEmpty() && runs.last().colour == run.colour && runs.last().bold == run.bold)
            runs.last().text += run.text;
        else
            runs << run;
    }
    return runs;
}

// Runs in the design's token colours.
inline Run plain(const QString& text) {
    return {text, bgr(0x000000), false};
}
inline Run comment(const QString& text) {
    return {text, bgr(0x006000), false};
}
inline Run keyword(const QString& text) {
    return {text, bgr(0x800000), true};
}
inline Run literal(const QString& text) {
    return {text, bgr(0xFF3A3A), false};
}
inline Run navy(const QString& text) {
    return {text, bgr(0x800000), false};
}
