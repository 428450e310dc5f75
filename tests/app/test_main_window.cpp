#include "app/Application.h"
#include "app/LeftMenu.h"
#include "app/Unit_Home.h"
#include "core/EditorOptions.h"
#include "support/FolderGuards.h"
#include "support/RecordingMessages.h"
#include "support/RecordingShell.h"
#include "widgets/CodeDisplay.h"
#include "widgets/Controls.h"
#include "widgets/PageStack.h"
#include "widgets/SideWindow.h"
#include "widgets/WebDisplay.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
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

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Application> app;
    TForm_Home* home = nullptr;
    LeftMenu* menu = nullptr;
    RecordingShell shell;
    RecordingMessages messages;
    // "Settings.txt" is read from the current folder: a private one that
    // starts the window in its designed size.
    QTemporaryDir folder;
    std::unique_ptr<CurrentFolder> here;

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

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        here = std::make_unique<CurrentFolder>(folder.path());
        QFile settings(QStringLiteral("Settings.txt"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("0\r\n");
    }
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
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("front");
        QTest::addColumn<bool>("menuVisible");
        QTest::newRow("wide, code") << 851 << "SynMemo"
                                    << "SynMemo1" << true;
        QTest::newRow("narrow, code") << 850 << "SynMemo"
                                      << "SynMemo1" << false;
        QTest::newRow("wide, web") << 1000 << "WebBrowser"
                                   << "WebBrowser1" << true;
        QTest::newRow("narrow, rich text") << 700 << "RichEdit"
                                           << "RichEdit1" << false;
        QTest::newRow("unknown key changes no display") << 900 << "synmemo"
                                                        << "RichEdit1" << true;
    }
    void showDisplay() {
        QFETCH(int, width);
        QFETCH(QString, key);
        QFETCH(QString, front);
        QFETCH(bool, menuVisible);
        setWidth(width);
        home->leftMenu->Button1Click(); // a full-page list in front first
        home->ShowDisplay(key);
        QCOMPARE(home->displays().front()->objectName(), front);
        QCOMPARE(home->pages().front() == home->PanelRight, true);
        QCOMPARE(home->MenuLeft->isVisible(), menuVisible);
        QVERIFY(!home->RichEditSmallButton->isVisible());
        QVERIFY(!home->pnl_YouTube_Recommended->isVisible());
        QVERIFY(!home->DelphiHomePanel->isVisible());
        QVERIFY(!home->Panel2->isVisible());
        if (key == QLatin1String("SynMemo")) {
            QCOMPARE(int(home->SynMemo1->options()), 40632720);
            QVERIFY(!home->BitBtn1->isHidden() && !home->BitBtn2->isHidden());
        }
    }

    void homeDocksMenuBetween811And850() {
        setWidth(830);
        QVERIFY(!home->menuLeftDocked());
        home->ShowDisplay(QStringLiteral("SynMemo"));
        QVERIFY(!home->MenuLeft->isVisible());
        home->Label36Click();
        QVERIFY(home->menuLeftDocked());
        QVERIFY(home->MenuLeft->isVisible());
        QCOMPARE(home->MenuLeft->width(), 398);
        QCOMPARE(home->Label1->text(), TForm_Home::HomeCaption);
        QVERIFY(home->pnl_YouTube_Recommended->isVisible());
        // The next resize spreads it over the page area.
        setWidth(820);
        QVERIFY(!home->menuLeftDocked());
        QCOMPARE(home->pages().front(), home->MenuLeft);
        QCOMPARE(home->MenuLeft->width(), home->PageArea->width());
        // At 810 or less, Home spreads it at once.
        setWidth(810);
        home->ShowDisplay(QStringLiteral("RichEdit"));
        home->Label36Click();
        QVERIFY(!home->menuLeftDocked());
        QCOMPARE(home->pages().front(), home->MenuLeft);
    }

    void wideningDocksButKeepsMenuHidden() {
        setWidth(800);
        home->ShowDisplay(QStringLiteral("RichEdit"));
        QVERIFY(!home->MenuLeft->isVisible());
        setWidth(1000);
        QVERIFY(home->menuLeftDocked());
        QVERIFY(!home->MenuLeft->isVisible());
        QCOMPARE(home->pages().front(), home->PanelRight);
        home->Label36Click();
        QVERIFY(home->MenuLeft->isVisible());
    }

    void headerCloseAndDemonstrationClose() {
        home->DelphiHomePanel->show();
        home->AuthorInfo->show();
        home->Label1->setText(QStringLiteral("x"));
        home->HomeCloseButton->click();
        QVERIFY(!home->DelphiHomePanel->isVisible());
        QVERIFY(!home->AuthorInfo->isVisible());
        QCOMPARE(home->Label1->text(), TForm_Home::HomeCaption);
        QCOMPARE(home->RichEdit1->toPlainText(), welcomeLines.join('\n'));
        QCOMPARE(home->displays().front(), home->RichEdit1);
    }

    void fullScreenSwitch() {
        home->Image19Click();
        QVERIFY(home->Image20->isVisible() && !home->Image19->isVisible());
        QVERIFY(home->isMaximized());
        QVERIFY(home->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(shell.calls,
                 (QList<RecordingShell::Record>{
                     RecordingShell::foundWindow(TaskbarWindowClass),
                     RecordingShell::shownWindow(RecordingShell::Taskbar, Shell::SW_HIDE)}));
        shell.calls.clear();
        home->Image20->clicked();
        QVERIFY(home->Image19->isVisible() && !home->Image20->isVisible());
        QVERIFY(home->isMaximized());
        QVERIFY(!(home->windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(shell.calls,
                 (QList<RecordingShell::Record>{
                     RecordingShell::foundWindow(TaskbarWindowClass),
                     RecordingShell::shownWindow(RecordingShell::Taskbar, Shell::SW_SHOWNA)}));
    }

    // Ending the application in full screen gives the taskbar back.
    void exitInFullScreenRestoresTaskbar() {
        home->Image19Click();
        shell.calls.clear();
        home->CloseApplication1Click();
        QVERIFY(!home->isVisible());
        QCOMPARE(shell.calls,
                 (QList<RecordingShell::Record>{
                     RecordingShell::foundWindow(TaskbarWindowClass),
                     RecordingShell::shownWindow(RecordingShell::Taskbar, Shell::SW_SHOWNA)}));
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

    void exitOutsideFullScreenLeavesTaskbarAlone() {
        home->Image19Click();
        home->Image19Click();
        shell.calls.clear();
        home->close();
        QVERIFY(shell.calls.isEmpty());
    }

    void noTaskbarStillSwitches() {
        shell.topWindows[TaskbarWindowClass] = 0;
        home->Image19Click();
        QVERIFY(home->isFullScreenMode());
        QCOMPARE(shell.calls,
                 (QList<RecordingShell::Record>{RecordingShell::foundWindow(TaskbarWindowClass)}));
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

    void twoPageNexts() {
        // E-Books: first press shows Panel32, the next Panel43 again.
        menu->BitBtn20Click();
        QVERIFY(!menu->Panel32->isHidden() && menu->Panel43->isHidden());
        QCOMPARE(menu->EBooksPage, 1);
        menu->BitBtn20Click();
        QVERIFY(menu->Panel32->isHidden() && !menu->Panel43->isHidden());
        // Apps: first press shows Panel45.
        menu->BitBtn8Click();
        QVERIFY(!menu->Panel45->isHidden() && menu->Panel3->isHidden());
        menu->BitBtn8Click();
        QVERIFY(menu->Panel45->isHidden() && !menu->Panel3->isHidden());
        // References: one "Next" visible at a time, flipping the two pages.
        QVERIFY(!menu->BitBtn9->isHidden() && menu->BitBtn5->isHidden());
        menu->BitBtn9->click();
        QVERIFY(menu->Panel15->isHidden() && !menu->Panel21->isHidden());
        QVERIFY(menu->BitBtn9->isHidden() && !menu->BitBtn5->isHidden());
        menu->BitBtn5->click();
        QVERIFY(!menu->Panel15->isHidden() && menu->Panel21->isHidden());
    }

    void tabRules() {
        QPushButton* ebooksNext = menu->section(LeftMenu::EBooks).next;
        QPushButton* appsNext = menu->section(LeftMenu::Apps).next;
        QVERIFY(ebooksNext->isEnabled() && appsNext->isEnabled());
        menu->PageControl2->setCurrentIndex(1); // FireMonkey
        QVERIFY(!ebooksNext->isEnabled());
        menu->PageControl10->setCurrentIndex(0); // the list's tabs leave it alone
        QVERIFY(!ebooksNext->isEnabled());
        menu->PageControl2->setCurrentIndex(0);
        QVERIFY(ebooksNext->isEnabled());
        for (int tab = 1; tab < 4; ++tab) {
            menu->PageControl7->setCurrentIndex(tab);
            QVERIFY(!appsNext->isEnabled());
        }
        menu->PageControl11->setCurrentIndex(0);
        QVERIFY(!appsNext->isEnabled());
        menu->PageControl7->setCurrentIndex(0);
        QVERIFY(appsNext->isEnabled());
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
        s.showAll->click();
        auto* box = home->findChild<QScrollArea*>(list);
        QVERIFY(box);
        QCOMPARE(home->pages().front(), box);
        QVERIFY(box->isVisible());
        QVERIFY(!home->MenuLeft->isVisible());
        QVERIFY(!home->Panel2->isVisible());
        if (!borrowed.isEmpty()) {
            auto* control = home->findChild<QTabWidget*>(borrowed);
            QVERIFY(box->isAncestorOf(control));
            QVERIFY(!s.panel->isAncestorOf(control));
            QVERIFY(control->isVisible());
        }
        // Any "X" closes it and brings the borrowed control home.
        auto* close = box->findChild<QPushButton*>();
        QVERIFY(close && close->text() == QLatin1String("X"));
        close->click();
        QCOMPARE(home->pages().front(), home->PanelRight);
        QVERIFY(home->MenuLeft->isVisible());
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
        menu->section(LeftMenu::TestPapers).showAll->click();
        QVERIFY(home->DelphiHomePanel->isVisible() && home->TestPapers->isVisible());
        QCOMPARE(home->Label1->text(), QStringLiteral("   Test Papers"));
        QVERIFY(!home->RichEditSmallButton->isVisible());
        QCOMPARE(home->MenuLeft->isVisible(), menuVisible);
        QCOMPARE(home->DelphiHomePanel->height(),
                 menuVisible ? 272 : home->PanelRight->height() - 30);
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
