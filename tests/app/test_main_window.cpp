#include "app/Application.h"
#include "app/LeftMenu.h"
#include "app/Unit_Home.h"
#include "core/EditorOptions.h"
#include "support/RecordingShell.h"
#include "widgets/CodeDisplay.h"
#include "widgets/Controls.h"
#include "widgets/PageStack.h"
#include "widgets/SideWindow.h"
#include "widgets/WebDisplay.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace {

const QStringList welcomeLines = {
    QStringLiteral("Welcome to Codalune!"),
    QString(),
    QStringLiteral("Codalune provides seven topics to choose from namely Tutorials, Code Examples, "
                   "YouTube, E-Books, Test Papers, Programming Games, Delphi/Pascal Apps and "
                   "References."),
    QString(),
    QStringLiteral("You can choose any one of the seven topics and easily switch between them."),
    QString(),
    QString(197, QLatin1Char('-')),
    QStringLiteral("If you have any suggestions, bug reports, glitches, improvements, anything. "
                   "Please feel free to contact us."),
};

// Whether the first occurrence of word in the welcome document is bold.
bool boldAt(QTextEdit* edit, const QString& word) {
    const QString text = edit->toPlainText();
    QTextCursor cursor(edit->document());
    cursor.setPosition(int(text.indexOf(word)) + 1);
    return cursor.charFormat().fontWeight() == QFont::Bold;
}

// Colours as the design writes them, $BBGGRR.
QColor designColour(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Application> app;
    TForm_Home* home = nullptr;
    LeftMenu* menu = nullptr;
    RecordingShell shell;

    template <typename T> T* find(const char* name) {
        T* widget = home->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no control named %s", name);
        return widget;
    }
    // Sets the outer width, border included, as the layout rules read it.
    void setWidth(int width) {
        const int border = home->frameGeometry().width() - home->width();
        home->resize(width - border, 640);
        QCOMPARE(home->windowWidth(), width);
    }
    bool shownInStack(QWidget* page) { return home->pages().front() == page; }

    // The demonstrations' button blocks centred under the rich-text display,
    // the "Execute" pair in its bar.
    void blocksCentred() {
        QCOMPARE(home->Panel1->x(), (home->RichEdit1->width() - home->Panel1->width()) / 2);
        QCOMPARE(home->Panel17->x(), home->Panel1->x());
        QCOMPARE(home->BitBtn7->x(), (home->Panel2->width() - home->BitBtn7->width()) / 2);
        QCOMPARE(home->BitBtn6->x(), home->BitBtn7->x());
    }

private slots:
    void init() {
        Shell::setInstance(&shell);
        shell.calls.clear();
        app = std::make_unique<Application>();
        home = &app->home();
        menu = home->leftMenu;
        app->start();
        QVERIFY(QTest::qWaitForWindowExposed(home));
    }
    void cleanup() {
        app.reset();
        Shell::setInstance(nullptr);
    }

    void startsAtHome() {
        QCOMPARE(home->windowTitle(), QStringLiteral("Codalune"));
        QCOMPARE(home->RichEdit1->toPlainText(), welcomeLines.join('\n'));
        QCOMPARE(home->Label1->text(), QString(169, QLatin1Char('.')));
        QCOMPARE(home->displays().front(), home->RichEdit1);
        QCOMPARE(home->pages().front(), home->PanelRight);
        QVERIFY(home->MenuLeft->isVisible());
        QVERIFY(home->menuLeftDocked());
        QCOMPARE(home->MenuLeft->width(), 398);
        for (QWidget* hidden : {home->AuthorInfo, home->DelphiHomePanel, home->Panel2,
                                static_cast<QWidget*>(home->RichEditSmallButton),
                                static_cast<QWidget*>(home->Image20)})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(home->pnl_YouTube_Recommended->isVisible());
        QVERIFY(home->Image19->isVisible());
        QVERIFY(!home->WebBrowser1->isCreated());
        // The code display starts with the editor option set.
        QCOMPARE(int(home->SynMemo1->options()), 40632752);
#ifdef Q_OS_LINUX
        // The browser engine is not even loaded until a page is shown.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("WebEngineCore"));
#endif
        QVERIFY(!home->ExecuteMode);
        // Side windows exist, hidden.
        for (const char* name : {"Form2", "Form3", "Form6", "Form7", "Form8", "Form9"}) {
            bool found = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String(name)) {
                    found = true;
                    QVERIFY2(w->isHidden(), name);
                }
            QVERIFY2(found, name);
        }
    }

    void welcomeFormatting() {
        QTextEdit* edit = home->RichEdit1;
        QVERIFY(boldAt(edit, QStringLiteral("Welcome")));
        for (const char* topic : {"Tutorials", "Code Examples", "YouTube", "E-Books", "Test Papers",
                                  "Programming Games", "Delphi/Pascal Apps", "References"})
            QVERIFY2(boldAt(edit, QLatin1String(topic)), topic);
        QVERIFY(!boldAt(edit, QStringLiteral("provides")));
        QVERIFY(!boldAt(edit, QStringLiteral("You can choose")));
        for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
            QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // Twice in a row still leaves one copy.
        home->ShowHomeText();
        home->ShowHomeText();
        QCOMPARE(edit->toPlainText(), welcomeLines.join('\n'));
    }

    void allSectionsClosedAtStart() {
        for (int i = 0; i < LeftMenu::SectionCount; ++i) {
            const auto& s = menu->section(LeftMenu::Section(i));
            QCOMPARE(s.panel->height(), 48);
            QCOMPARE(s.panel->width(), 377);
            QVERIFY2(s.plus->isVisible() && !s.minus->isVisible(),
                     qPrintable(s.panel->objectName()));
            if (s.next)
                QVERIFY(!s.next->isVisible());
        }
    }

    void showDisplay_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("front");
        QTest::newRow("code") << "SynMemo"
                              << "SynMemo1";
        QTest::newRow("web") << "WebBrowser"
                             << "WebBrowser1";
        QTest::newRow("rich text") << "RichEdit"
                                   << "RichEdit1";
        QTest::newRow("unknown key changes no display") << "synmemo"
                                                        << "SynMemo1";
    }
    void showDisplay() {
        QFETCH(QString, key);
        QFETCH(QString, front);
        setWidth(1000);
        // The opposite of what ShowDisplay leaves: another display in front, a
        // full-page list over the area, and every part it hides shown.
        home->ShowDisplay(key == QLatin1String("SynMemo") ? QStringLiteral("RichEdit")
                                                          : QStringLiteral("SynMemo"));
        home->SynMemo1->setOptions(EditorOptionSets::editor());
        home->leftMenu->Button1Click();
        for (QWidget* shown :
             {home->Panel2, home->DelphiHomePanel, home->pnl_YouTube_Recommended,
              static_cast<QWidget*>(home->BitBtn6), static_cast<QWidget*>(home->BitBtn7)})
            shown->show();
        home->BitBtn1->hide();
        home->BitBtn2->hide();

        home->ShowDisplay(key);
        QCOMPARE(home->displays().front()->objectName(), front);
        QCOMPARE(home->pages().front(), home->PanelRight);
        for (QWidget* hidden :
             {home->Panel2, home->DelphiHomePanel, home->pnl_YouTube_Recommended,
              static_cast<QWidget*>(home->BitBtn6), static_cast<QWidget*>(home->BitBtn7),
              static_cast<QWidget*>(home->RichEditSmallButton)})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        const bool code = key == QLatin1String("SynMemo");
        // The viewer option set; Load File and Save File wait in the hidden bar.
        QCOMPARE(int(home->SynMemo1->options()), code ? 40632720 : 40632752);
        QCOMPARE(!home->BitBtn1->isHidden() && !home->BitBtn2->isHidden(), code);
    }

    // The width rules: ShowDisplay shows the menu above 850, Home and the
    // header close dock it above 810 (else spread it in front), a resize docks
    // it above 850 (else spreads it in front) and leaves its shown flag alone.
    // Each case starts from the opposite state.
    void widthRules_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("docked");
        QTest::addColumn<QString>("front");
        const struct {
            const char* operation;
            int width;
            bool shown;
            bool docked;
            const char* front;
        } rows[] = {
            {"ShowDisplay", 810, false, false, "PanelRight"},
            {"ShowDisplay", 811, false, false, "PanelRight"},
            {"ShowDisplay", 850, false, false, "PanelRight"},
            {"ShowDisplay", 851, true, true, "PanelRight"},
            {"Home", 810, true, false, "MenuLeft"},
            {"Home", 811, true, true, "PanelRight"},
            {"Home", 850, true, true, "PanelRight"},
            {"Home", 851, true, true, "PanelRight"},
            {"header close", 810, true, false, "MenuLeft"},
            {"header close", 811, true, true, "PanelRight"},
            {"header close", 850, true, true, "PanelRight"},
            {"header close", 851, true, true, "PanelRight"},
            {"resize", 810, true, false, "MenuLeft"},
            {"resize", 811, true, false, "MenuLeft"},
            {"resize", 850, true, false, "MenuLeft"},
            {"resize", 851, true, true, "PanelRight"},
        };
        for (const auto& r : rows)
            QTest::addRow("%s at %d", r.operation, r.width)
                << QString::fromLatin1(r.operation) << r.width << r.shown << r.docked
                << QString::fromLatin1(r.front);
    }
    void widthRules() {
        QFETCH(QString, operation);
        QFETCH(int, width);
        QFETCH(bool, shown);
        QFETCH(bool, docked);
        QFETCH(QString, front);
        if (operation == QLatin1String("resize")) {
            setWidth(docked ? 700 : 1000);
            home->Label36Click(); // the menu shown, docked as the width says
            QCOMPARE(home->menuLeftDocked(), !docked);
            setWidth(width);
        } else {
            setWidth(width);
            if (operation != QLatin1String("ShowDisplay")) {
                if (docked)
                    home->spreadMenuLeft();
                else
                    home->dockMenuLeft();
            }
            home->setMenuLeftVisible(!shown);
            if (operation == QLatin1String("ShowDisplay"))
                home->ShowDisplay(QStringLiteral("SynMemo"));
            else if (operation == QLatin1String("Home"))
                home->Label36Click();
            else
                home->RichEditSmallButtonClick();
        }
        QCOMPARE(home->menuLeftVisible(), shown);
        QCOMPARE(home->pages().front()->objectName(), front);
        QCOMPARE(home->menuLeftDocked(), docked);
        QCOMPARE(home->MenuLeft->width(), docked ? 398 : home->PageArea->width());
    }

    // Home's own steps, from the opposite state.
    void homeSteps() {
        home->ShowDisplay(QStringLiteral("SynMemo")); // Load File and Save File made visible
        home->Panel2->show();
        home->Label1->setText(QStringLiteral("x"));
        QVERIFY(home->pnl_YouTube_Recommended->isHidden());
        home->Label36Click();
        for (QWidget* hidden : {home->Panel2, static_cast<QWidget*>(home->BitBtn1),
                                static_cast<QWidget*>(home->BitBtn2)})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QVERIFY(!home->pnl_YouTube_Recommended->isHidden());
        QCOMPARE(home->Label1->text(), QString(169, QLatin1Char('.')));
        QCOMPARE(home->displays().front(), home->RichEdit1);
    }

    // The header close's own steps, from the opposite state. It leaves the
    // banner as it was.
    void headerCloseSteps() {
        home->ShowDisplay(QStringLiteral("SynMemo"));
        home->RichEdit1->setPlainText(QStringLiteral("something else"));
        home->Label1->setText(QStringLiteral("x"));
        const QList<QWidget*> parts = {home->DelphiHomePanel,
                                       home->TestPapers,
                                       home->DelphiExamplesExecute,
                                       home->DelphiExamplesTaskbar,
                                       home->AuthorInfo,
                                       static_cast<QWidget*>(home->BitBtn1),
                                       static_cast<QWidget*>(home->BitBtn2),
                                       static_cast<QWidget*>(home->BitBtn6),
                                       static_cast<QWidget*>(home->BitBtn7),
                                       static_cast<QWidget*>(home->RichEditSmallButton)};
        for (QWidget* part : parts)
            part->show();
        home->setMenuLeftVisible(false);

        home->RichEditSmallButtonClick();
        for (QWidget* part : parts)
            QVERIFY2(part->isHidden(), qPrintable(part->objectName()));
        QCOMPARE(home->Label1->text(), QString(169, QLatin1Char('.')));
        QCOMPARE(home->displays().front(), home->RichEdit1);
        QCOMPARE(home->RichEdit1->toPlainText(), welcomeLines.join('\n'));
        QVERIFY(home->menuLeftVisible());
        QVERIFY(home->pnl_YouTube_Recommended->isHidden());
    }

    // The close of a full-page list keeps the docking: on a narrow window the
    // menu then covers the page area.
    void closeListOnNarrowWindowLeavesMenuOverPageArea() {
        setWidth(800);
        menu->Button1Click();
        QCOMPARE(home->pages().front()->objectName(), QStringLiteral("ScrollBox_References"));
        QVERIFY(!home->menuLeftVisible());
        home->Panel2->show();
        menu->section(LeftMenu::References).list->findChild<QPushButton*>("BitBtn10")->click();
        QVERIFY(home->Panel2->isHidden());
        QVERIFY(home->menuLeftVisible());
        QVERIFY(!home->menuLeftDocked());
        QCOMPARE(home->pages().front(), home->MenuLeft);
        QCOMPARE(home->MenuLeft->width(), home->PageArea->width());
    }

    void wideningDocksButKeepsMenuHidden() {
        setWidth(800);
        home->ShowDisplay(QStringLiteral("RichEdit"));
        QVERIFY(!home->menuLeftDocked());
        QVERIFY(!home->menuLeftVisible());
        setWidth(1000);
        QVERIFY(home->menuLeftDocked());
        QVERIFY(!home->menuLeftVisible());
        QVERIFY(!home->MenuLeft->isVisible());
        QCOMPARE(home->pages().front(), home->PanelRight);
        home->Label36Click();
        QVERIFY(home->menuLeftVisible());
        QVERIFY(home->MenuLeft->isVisible());
    }

    void headerCloseAndDemonstrationClose() {
        home->ShowDisplay(QStringLiteral("SynMemo"));
        for (QWidget* part :
             {home->DelphiHomePanel, home->DelphiExamplesExecute, home->DelphiExamplesTaskbar,
              home->AuthorInfo, static_cast<QWidget*>(home->BitBtn6),
              static_cast<QWidget*>(home->BitBtn7)})
            part->show();
        home->setMenuLeftVisible(false);
        home->Label1->setText(QStringLiteral("x"));
        home->HomeCloseButton->click();
        for (QWidget* part :
             {home->DelphiHomePanel, home->DelphiExamplesExecute, home->DelphiExamplesTaskbar,
              home->AuthorInfo, static_cast<QWidget*>(home->BitBtn6),
              static_cast<QWidget*>(home->BitBtn7)})
            QVERIFY2(part->isHidden(), qPrintable(part->objectName()));
        QVERIFY(home->menuLeftVisible());
        QCOMPARE(home->Label1->text(), TForm_Home::HomeCaption);
        QCOMPARE(home->RichEdit1->toPlainText(), welcomeLines.join('\n'));
        QCOMPARE(home->displays().front(), home->RichEdit1);
    }

    // The full-screen switch and the ways out, as steps: "switch" clicks the
    // visible nav picture, "exit" is Alt+F4's command, "close" closes the window.
    // Leaving the application in full screen gives the taskbar back.
    void fullScreenAndExit_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("taskbarExists");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("frameless");
        QTest::addColumn<bool>("open");
        const QStringList hide = {"find taskbar", "hide taskbar"};
        const QStringList show = {"find taskbar", "show taskbar"};
        QTest::newRow("on") << QStringList{"switch"} << true << hide << true << true << true;
        QTest::newRow("on, off") << QStringList{"switch", "switch"} << true << hide + show << false
                                 << false << true;
        QTest::newRow("on, exit") << QStringList{"switch", "exit"} << true << hide + show << true
                                  << true << false;
        QTest::newRow("on, close")
            << QStringList{"switch", "close"} << true << hide + show << true << true << false;
        QTest::newRow("on, off, exit") << QStringList{"switch", "switch", "exit"} << true
                                       << hide + show << false << false << false;
        QTest::newRow("exit") << QStringList{"exit"} << true << QStringList{} << false << false
                              << false;
        QTest::newRow("on, no taskbar") << QStringList{"switch"} << false
                                        << QStringList{"find taskbar"} << true << true << true;
        QTest::newRow("on, exit, no taskbar")
            << QStringList{"switch", "exit"} << false << QStringList{"find taskbar", "find taskbar"}
            << true << true << false;
    }
    void fullScreenAndExit() {
        QFETCH(QStringList, steps);
        QFETCH(bool, taskbarExists);
        QFETCH(QStringList, calls);
        QFETCH(bool, fullScreen);
        QFETCH(bool, frameless);
        QFETCH(bool, open);
        if (!taskbarExists)
            shell.topWindows[TaskbarWindowClass] = 0;
        QVERIFY(!home->isMaximized());
        for (const QString& step : steps) {
            if (step == QLatin1String("switch")) {
                QVERIFY(home->Image19->isHidden() != home->Image20->isHidden());
                QTest::mouseClick(home->Image19->isHidden() ? home->Image20 : home->Image19,
                                  Qt::LeftButton);
            } else if (step == QLatin1String("exit")) {
                home->CloseApplication1Click();
            } else {
                home->close();
            }
        }
        QStringList seen;
        for (const RecordingShell::Record& call : shell.calls) {
            if (call == RecordingShell::foundWindow(TaskbarWindowClass))
                seen << "find taskbar";
            else if (call == RecordingShell::shownWindow(RecordingShell::Taskbar, Shell::SW_HIDE))
                seen << "hide taskbar";
            else if (call == RecordingShell::shownWindow(RecordingShell::Taskbar, Shell::SW_SHOWNA))
                seen << "show taskbar";
            else
                seen << "other call";
        }
        QCOMPARE(seen, calls);
        QCOMPARE(home->isFullScreenMode(), fullScreen);
        QCOMPARE(home->Image20->isHidden(), !fullScreen);
        QCOMPARE(home->Image19->isHidden(), fullScreen);
        // Once switched, the window stays maximised, with or without its border.
        QCOMPARE(home->isMaximized(), steps.first() == QLatin1String("switch"));
        QCOMPARE(bool(home->windowFlags() & Qt::FramelessWindowHint), frameless);
        QCOMPARE(home->isVisible(), open);
    }

    // The application ends with its main window, even with side windows open.
    void closingMainWindowClosesSideWindows() {
        home->About1Click();
        home->OpenSettings1Click();
        QVERIFY(home->sideWindows().about->isVisible());
        home->close();
        QVERIFY(!home->sideWindows().about->isVisible());
        QVERIFY(!home->sideWindows().settings->isVisible());
        // No window is left open to keep the application running.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    void shortcuts_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window"); // the side window it shows, if any
        QTest::newRow("Ctrl+P") << QKeySequence("Ctrl+P") << "Print1"
                                << "";
        QTest::newRow("Ctrl+Alt+P") << QKeySequence("Ctrl+Alt+P") << "PrintAllForms1"
                                    << "";
        QTest::newRow("Shift+Ctrl+C") << QKeySequence("Shift+Ctrl+C") << "CopySourceCode1"
                                      << "";
        QTest::newRow("Alt+O") << QKeySequence("Alt+O") << "OpenFileLocation1"
                               << "";
        QTest::newRow("F5") << QKeySequence("F5") << "CodeEditor1"
                            << "";
        QTest::newRow("F10") << QKeySequence("F10") << "OpenSettings1"
                             << "Form7";
        QTest::newRow("F8") << QKeySequence("F8") << "EmailUs1"
                            << "Form3";
        QTest::newRow("F1") << QKeySequence("F1") << "About1"
                            << "Form2";
        QTest::newRow("F11") << QKeySequence("F11") << "DocumentationFiles1"
                             << "Form6";
        QTest::newRow("F12") << QKeySequence("F12") << "ShowVersion1"
                             << "";
        QTest::newRow("Alt+F4") << QKeySequence("Alt+F4") << "CloseApplication1"
                                << "";
    }
    void shortcuts() {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, action);
        QFETCH(QString, window);
        home->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(home));
        auto* command = home->findChild<QAction*>(action);
        QVERIFY(command);
        // No menu entry is visible: the key alone runs the command.
        QVERIFY(!home->menuBar()->isVisible());
        QSignalSpy triggered(command, &QAction::triggered);
        QTest::keySequence(home, keys);
        QCOMPARE(triggered.count(), 1);
        if (!window.isEmpty()) {
            QWidget* side = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == window)
                    side = w;
            QVERIFY(side && side->isVisible());
            // Shown again, it is only brought forward.
            QTest::keySequence(home, keys);
            QVERIFY(side->isVisible());
        }
        if (action == QLatin1String("CloseApplication1"))
            QVERIFY(!home->isVisible());
    }

    void sectionToggles() {
        const auto& tutorials = menu->section(LeftMenu::Tutorials);
        const auto& examples = menu->section(LeftMenu::CodeExamples);
        const int examplesTop = examples.panel->y();
        QTest::mouseClick(tutorials.bar, Qt::LeftButton);
        QCOMPARE(tutorials.panel->height(), 275);
        QVERIFY(tutorials.minus->isVisible() && !tutorials.plus->isVisible());
        QTRY_COMPARE(examples.panel->y(), examplesTop + 275 - 48);
        QTest::mouseClick(tutorials.plus->isVisible() ? tutorials.plus : tutorials.minus,
                          Qt::LeftButton);
        QCOMPARE(tutorials.panel->height(), 48);
        QTRY_COMPARE(examples.panel->y(), examplesTop);

        // A fast double click opens and closes again. Qt delivers it as press,
        // release, press, double click, release.
        QTest::mouseClick(examples.bar, Qt::LeftButton);
        QTest::mousePress(examples.bar, Qt::LeftButton);
        QTest::mouseDClick(examples.bar, Qt::LeftButton);
        QTest::mouseRelease(examples.bar, Qt::LeftButton);
        QCOMPARE(examples.panel->height(), 48);
        QVERIFY(!examples.next->isVisible());
        QTest::mouseClick(examples.bar, Qt::LeftButton);
        QCOMPARE(examples.panel->height(), 328);
        QVERIFY(examples.next->isVisible());
    }

    void openHeights_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("height");
        const int heights[] = {275, 328, 93, 328, 315, 328, 315, 213, 93};
        for (int i = 0; i < LeftMenu::SectionCount; ++i)
            QTest::addRow("section %d", i) << i << heights[i];
    }
    void openHeights() {
        QFETCH(int, section);
        QFETCH(int, height);
        home->AuthorInfo->show();
        menu->toggleSection(LeftMenu::Section(section));
        QCOMPARE(menu->section(LeftMenu::Section(section)).panel->height(), height);
        // Only YouTube and E-Books hide the author panel.
        const bool hides = section == LeftMenu::YouTube || section == LeftMenu::EBooks;
        QCOMPARE(home->AuthorInfo->isHidden(), hides);
    }

    void codeExamplesNextWraps() {
        menu->Panel6Click();
        QStringList shown;
        for (int press = 0; press < 8; ++press) {
            menu->section(LeftMenu::CodeExamples).next->click();
            QStringList visible;
            for (QWidget* p : menu->codeExamplePages)
                if (!p->isHidden())
                    visible << p->objectName();
            QCOMPARE(visible.size(), 1);
            shown << visible;
        }
        QCOMPARE(shown, (QStringList{"Panel22", "Panel27", "Panel28", "Panel30", "Panel35",
                                     "Panel13", "Panel20", "Panel14"}));
    }

    // The two-page "Next" buttons: every press shows the other page. References
    // has two buttons, one visible at a time; E-Books and Apps keep a counter.
    void twoPageNexts_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("pages");   // in view at start first
        QTest::addColumn<QList<int>>("counters"); // with the first page, the second in view
        QTest::newRow("E-Books") << int(LeftMenu::EBooks) << QStringList{"BitBtn20"}
                                 << QStringList{"Panel43", "Panel32"} << QList<int>{2, 1};
        QTest::newRow("Apps") << int(LeftMenu::Apps) << QStringList{"BitBtn8"}
                              << QStringList{"Panel3", "Panel45"} << QList<int>{1, 2};
        QTest::newRow("References")
            << int(LeftMenu::References) << QStringList{"BitBtn9", "BitBtn5"}
            << QStringList{"Panel15", "Panel21"} << QList<int>{};
    }
    void twoPageNexts() {
        QFETCH(int, section);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, pages);
        QFETCH(QList<int>, counters);
        menu->toggleSection(LeftMenu::Section(section));
        auto counter = [&] {
            return section == LeftMenu::EBooks ? menu->EBooksPage : menu->AppsPage;
        };
        for (int press = 0; press <= 3; ++press) {
            const int inView = press % 2;
            QVERIFY(!find<QWidget>(qPrintable(pages[inView]))->isHidden());
            QVERIFY(find<QWidget>(qPrintable(pages[1 - inView]))->isHidden() || press == 0);
            if (!counters.isEmpty())
                QCOMPARE(counter(), counters[inView]);
            QList<QPushButton*> visible;
            for (const QString& name : buttons)
                if (auto* button = find<QPushButton>(qPrintable(name)); !button->isHidden())
                    visible << button;
            QCOMPARE(visible.size(), 1);
            if (buttons.size() == 2)
                QCOMPARE(visible.first()->objectName(), buttons[inView]);
            visible.first()->click();
        }
    }

    // Only the left menu's tabs decide whether E-Books' and Apps' "Next" is
    // enabled; the full-page lists' tabs, changed either way, leave it be.
    void tabRules_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("menuTabs");
        QTest::addColumn<QString>("listTabs");
        QTest::addColumn<int>("tabCount");
        QTest::newRow("E-Books") << int(LeftMenu::EBooks) << "PageControl2"
                                 << "PageControl10" << 2;
        QTest::newRow("Apps") << int(LeftMenu::Apps) << "PageControl7"
                              << "PageControl11" << 4;
    }
    void tabRules() {
        QFETCH(int, section);
        QFETCH(QString, menuTabs);
        QFETCH(QString, listTabs);
        QFETCH(int, tabCount);
        QPushButton* next = menu->section(LeftMenu::Section(section)).next;
        auto* own = find<QTabWidget>(qPrintable(menuTabs));
        auto* list = find<QTabWidget>(qPrintable(listTabs));
        QVERIFY(next->isEnabled());
        for (int tab = 1; tab < tabCount; ++tab) {
            own->setCurrentIndex(tab);
            QVERIFY(!next->isEnabled());
            // The list on its first tab: still disabled.
            list->setCurrentIndex(1);
            list->setCurrentIndex(0);
            QVERIFY(!next->isEnabled());
        }
        own->setCurrentIndex(0);
        QVERIFY(next->isEnabled());
        for (int tab = 1; tab < tabCount; ++tab) {
            list->setCurrentIndex(tab);
            QVERIFY(next->isEnabled());
        }
    }

    void hoverColours() {
        ClickLabel* entry = LeftMenu::makeCatalogueLabel(home->MenuLeft, "entry", "An entry");
        auto* black = LeftMenu::makeCatalogueLabel(home->MenuLeft, "inert", "Abs");
        black->setFontColor(Qt::black);
        auto* red = LeftMenu::makeCatalogueLabel(home->MenuLeft, "red", "Red");
        red->setFontColor(Qt::red);
        for (ClickLabel* label : {entry, black, red}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(label, &move);
        }
        QCOMPARE(entry->fontColor(), QColor(0, 51, 0));
        QCOMPARE(black->fontColor(), QColor(Qt::black));
        QCOMPARE(red->fontColor(), QColor(0, 51, 0));
        for (ClickLabel* label : {entry, black, red}) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(label, &leave);
        }
        QCOMPARE(entry->fontColor(), QColor(0, 0, 222));
        QCOMPARE(black->fontColor(), QColor(Qt::black));
        QCOMPARE(red->fontColor(), QColor(0, 0, 222));
    }

    void navHover() {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(home->Label37, &move);
        QCOMPARE(home->Label37->color(), QColor(73, 73, 73));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(home->Label37, &leave);
        QCOMPARE(home->Label37->color(), QColor(Qt::black));
    }

    void showAllAndClose_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("borrowed");
        QTest::newRow("Tutorials") << int(LeftMenu::Tutorials) << "ScrollBox_Tutorials"
                                   << "PageControl3";
        QTest::newRow("YouTube") << int(LeftMenu::YouTube) << "ScrollBox_YouTube"
                                 << "PageControl4";
        QTest::newRow("Programming Games")
            << int(LeftMenu::ProgrammingGames) << "ScrollBox_ProgrammingGames"
            << "PageControl6";
        QTest::newRow("Code Examples") << int(LeftMenu::CodeExamples) << "ScrollBox_CodeExamples"
                                       << "";
        QTest::newRow("References") << int(LeftMenu::References) << "ScrollBox_References"
                                    << "";
        QTest::newRow("E-Books") << int(LeftMenu::EBooks) << "ScrollBox_EBooks"
                                 << "";
        QTest::newRow("Apps") << int(LeftMenu::Apps) << "ScrollBox_DelphiApps"
                              << "";
    }
    void showAllAndClose() {
        QFETCH(int, section);
        QFETCH(QString, list);
        QFETCH(QString, borrowed);
        const auto& s = menu->section(LeftMenu::Section(section));
        menu->toggleSection(LeftMenu::Section(section));
        home->Panel2->show();
        s.showAll->click();
        auto* box = home->findChild<QScrollArea*>(list);
        QVERIFY(box);
        QCOMPARE(home->pages().front(), box);
        QVERIFY(box->isVisible());
        QVERIFY(!home->menuLeftVisible());
        QVERIFY(home->Panel2->isHidden());
        if (!borrowed.isEmpty()) {
            auto* control = home->findChild<QTabWidget*>(borrowed);
            QVERIFY(box->isAncestorOf(control));
            QVERIFY(!s.panel->isAncestorOf(control));
            QVERIFY(control->isVisible());
        }
        // Any "X" closes it and brings the borrowed control home.
        auto* close = box->findChild<QPushButton*>();
        QVERIFY(close && close->text() == QLatin1String("X"));
        home->Panel2->show();
        close->click();
        QCOMPARE(home->pages().front(), home->PanelRight);
        QVERIFY(home->menuLeftVisible());
        QVERIFY(home->MenuLeft->isVisible());
        QVERIFY(home->Panel2->isHidden());
        if (!borrowed.isEmpty()) {
            auto* control = home->findChild<QTabWidget*>(borrowed);
            QVERIFY(s.panel->isAncestorOf(control));
            QVERIFY(control->isVisible());
        }
    }

    void homeReturnsBorrowedControls() {
        menu->Button46Click();
        QVERIFY(!menu->section(LeftMenu::ProgrammingGames).panel->isAncestorOf(menu->PageControl6));
        home->Label36->clicked();
        QVERIFY(menu->section(LeftMenu::ProgrammingGames).panel->isAncestorOf(menu->PageControl6));
        QCOMPARE(home->pages().front(), home->PanelRight);
    }

    void testPapersShowAll_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("menuVisible");
        QTest::newRow("1241 keeps the menu") << 1241 << true;
        QTest::newRow("1240 hides it") << 1240 << false;
    }
    void testPapersShowAll() {
        QFETCH(int, width);
        QFETCH(bool, menuVisible);
        setWidth(width);
        home->Label36Click();
        home->setMenuLeftVisible(!menuVisible);
        home->Panel2->show();
        menu->section(LeftMenu::TestPapers).showAll->click();
        QVERIFY(home->Panel2->isHidden());
        QVERIFY(home->DelphiHomePanel->isVisible() && home->TestPapers->isVisible());
        QCOMPARE(home->Label1->text(), QStringLiteral("   Test Papers"));
        QVERIFY(!home->RichEditSmallButton->isVisible());
        QCOMPARE(home->menuLeftVisible(), menuVisible);
        QCOMPARE(home->DelphiHomePanel->height(),
                 menuVisible ? 272 : home->PanelRight->height() - 30);
    }

    // The sections top to bottom, with their colours; "Show All" stands right
    // under the caption bar for the two sections without a body.
    void sectionDesign_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<quint32>("bar");
        QTest::addColumn<quint32>("caption");
        QTest::addColumn<quint32>("background");
        QTest::addColumn<bool>("showAllAtTop");
        const quint32 black = 0x000000, white = 0xFFFFFF, silver = 0xC0C0C0;
        const struct {
            const char* panel;
            quint32 bar, caption, background;
            bool showAllAtTop;
        } rows[] = {
            {"Panel_Tutorials", 0xCC8282, black, 0xFFBFBF, false},
            {"Panel_CodeExamples", 0x008C00, black, 0xAACEAA, false},
            {"Panel_TestPapers", 0x006FDD, black, 0x6AB5FF, true},
            {"Panel_References", 0x4F57FF, black, 0xA8B7FF, false},
            {"Panel_YouTube", 0xFF4646, black, 0xFFD3A8, false},
            {"Panel_EBooks", 0x5A5AAD, black, 0xBABADC, false},
            {"Panel_Apps", black, white, silver, false},
            {"Panel_Programming_Games", 0x550055, white, 0xFFCEFF, false},
            {"Panel_RTL", 0x005B5B, white, 0x80FFFF, true},
        };
        int section = 0;
        for (const auto& r : rows)
            QTest::newRow(r.panel) << section++ << QString::fromLatin1(r.panel) << r.bar
                                   << r.caption << r.background << r.showAllAtTop;
    }
    void sectionDesign() {
        QFETCH(int, section);
        QFETCH(QString, panel);
        QFETCH(quint32, bar);
        QFETCH(quint32, caption);
        QFETCH(quint32, background);
        QFETCH(bool, showAllAtTop);
        const auto& s = menu->section(LeftMenu::Section(section));
        QCOMPARE(s.panel->objectName(), panel);
        // All closed: each caption bar 48 high, one under the other.
        QCOMPARE(s.panel->y(), 48 * section);
        QCOMPARE(s.bar->color(), designColour(bar));
        QCOMPARE(s.bar->fontColor(), designColour(caption));
        QCOMPARE(s.panel->palette().color(QPalette::Window), designColour(background));
        menu->toggleSection(LeftMenu::Section(section));
        QTRY_COMPARE(s.panel->height(), s.openHeight);
        QCOMPARE(s.showAll->height(), 43);
        QCOMPARE(s.showAll->y(), showAllAtTop ? 48 : s.openHeight - 43);
    }

    // FormShow centres the demonstrations' button blocks under the rich-text
    // display and the "Execute" pair in its bar; a resize of the bar runs
    // Panel2Resize, which does it again with the widths of that moment.
    void buttonBlocksCentred() {
        blocksCentred();
        if (QTest::currentTestFailed())
            return;
        home->Panel2->show();
        for (int width : {900, 1301}) {
            setWidth(width);
            QTRY_COMPARE(home->Panel2->width(), home->width());
            QCOMPARE(home->BitBtn7->x(), (home->Panel2->width() - home->BitBtn7->width()) / 2);
            QCOMPARE(home->BitBtn6->x(), home->BitBtn7->x());
            home->Panel2Resize();
            blocksCentred();
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The welcome document: a bold 14-point greeting, the rest 11-point, all
    // black on the display's $C1FFFF.
    void welcomeSizesAndColour() {
        QTextDocument* document = home->RichEdit1->document();
        int fragments = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                const bool greeting = block == document->begin();
                QCOMPARE(format.fontPointSize(), greeting ? 14.0 : 11.0);
                if (greeting)
                    QCOMPARE(format.fontWeight(), int(QFont::Bold));
                QCOMPARE(format.foreground().color(), QColor(Qt::black));
                ++fragments;
            }
        }
        QVERIFY(fragments > 8);
        const QImage shown = home->RichEdit1->viewport()->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() - 3, shown.height() - 3), designColour(0xC1FFFF));
    }

    // Before any saved state applies, the window has its designed client size,
    // centred on the desktop.
    void designedSizeAndPlace() {
        TForm_Home window;
        QCOMPARE(window.size(), QSize(1104, 672));
        const QPoint centre = window.geometry().center();
        const QPoint desktop = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((centre - desktop).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    }

    void executeToggle() {
        home->BitBtn6Click();
        QVERIFY(home->ExecuteMode);
        QVERIFY(home->BitBtn6->isHidden() && !home->BitBtn7->isHidden());
        home->BitBtn7Click();
        QVERIFY(!home->ExecuteMode);
        QVERIFY(!home->BitBtn6->isHidden() && home->BitBtn7->isHidden());
    }
};

int main(int argc, char* argv[]) {
    Application::prepareEnvironment();
    QApplication app(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_main_window.moc"
