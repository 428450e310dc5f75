#include "DemoFixture.h"

#include "demos/ShellDemonstrations.h"
#include "widgets/PageStack.h"

#include <QApplication>
#include <QPushButton>

Q_DECLARE_METATYPE(QList<Run>)
using Lines = QList<QList<Run>>;
Q_DECLARE_METATYPE(Lines)
using Records = QList<RecordingShell::Record>;
Q_DECLARE_METATYPE(Records)

namespace {

const QString ShellApi =
    QStringLiteral("Add ShellApi to the Interface uses list before using these source codes.");
const QString Home = QString(169, QLatin1Char('.'));

QList<Run> findTaskbar(const QString& before, const Run& nil) {
    return {plain(before), literal("'Shell_TrayWnd'"), plain(", "), nil};
}

Lines autoHide(const QList<Run>& stateLine) {
    return {{comment("   //Enable AutoHide for Taskbar")},
            {keyword("   Var")},
            {plain("        ABData : TAppBarData;")},
            {keyword("   begin")},
            {plain("        ABData.cbSize := sizeof(tappbardata);")},
            findTaskbar("        ABData.hWnd := FindWindow(", keyword(" nil")) << plain(");"),
            stateLine,
            {plain("        SHAppBarMessage("), literal("$0000000a"), plain(", ABData);")},
            {keyword("   end;")}};
}

Lines startButton(const QString& end) {
    return {{comment("   //Disable Start Button")},
            findTaskbar("   EnableWindow(FindWindowEx(FindWindow(", navy(" nil"))
                << plain("), ") << literal("0") << plain(", ") << literal("'Button'") << plain(", ")
                << navy(" nil") << plain(end)};
}

} // namespace

class TaskbarDemonstrationsTest : public QObject {
    Q_OBJECT
    DemoFixture f;

    // Line by line, so a failure names the runs that differ.
    void compareShown(const Lines& expected) {
        QTextEdit* display = f.home->RichEdit1;
        QCOMPARE(linesOf(display).size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(runsOf(display, i), expected.at(i));
    }

private slots:
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    void opensPage_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("menuShown");
        QTest::newRow("1215 wide hides the menu") << 1215 << false;
        QTest::newRow("1216 wide keeps it") << 1216 << true;
    }
    void opensPage() {
        QFETCH(int, width);
        QFETCH(bool, menuShown);
        TForm_Home* home = f.home;
        f.setWidth(width);
        home->Label7Click(); // the other demonstration page first
        home->shellDemonstrations->Button18Click();
        home->setMenuLeftVisible(!menuShown);

        home->Label17Click();
        QVERIFY(!home->Panel2->isHidden());
        QCOMPARE(home->pages().front(), home->PanelRight);
        QCOMPARE(home->displays().front(), home->RichEdit1);
        QCOMPARE(home->menuLeftVisible(), menuShown);
        QVERIFY(!home->DelphiExamplesTaskbar->isHidden());
        QVERIFY(home->DelphiExamplesExecute->isHidden());
        QVERIFY(home->HomeCloseButton1->isHidden());
        QVERIFY(home->AuthorInfo->isHidden());
        QVERIFY(!home->BitBtn6->isHidden() && home->BitBtn7->isHidden());
        QCOMPARE(home->RichEdit1->toPlainText(), QString());
        QCOMPARE(home->Label1->text(), Home);
        // Centred over the display as it is once the menu has gone or stayed.
        const int display = f.displayWidth(menuShown);
        QCOMPARE(home->Panel17->x(), (display - 823) / 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(home->RichEdit1->width(), display);
    }

    // The block's left edge at the designed client width, where the menu
    // goes, and at 1280, where it stays: half of what the display leaves
    // beside the block's 823 pixels.
    void blockAtDesignedWidths_data() {
        QTest::addColumn<int>("clientWidth");
        QTest::addColumn<bool>("menuShown");
        QTest::addColumn<int>("blockLeft");
        QTest::newRow("1104, the designed width") << 1104 << false << 140;
        QTest::newRow("1280") << 1280 << true << 29;
    }
    void blockAtDesignedWidths() {
        QFETCH(int, clientWidth);
        QFETCH(bool, menuShown);
        QFETCH(int, blockLeft);
        TForm_Home* home = f.home;
        home->resize(clientWidth, 672);
        home->Label7Click(); // the other demonstration page first
        home->setMenuLeftVisible(!menuShown);

        home->Label17Click();
        QCOMPARE(home->menuLeftVisible(), menuShown);
        QCOMPARE(home->Panel17->x(), blockLeft);
    }

    // Resizing the window keeps both blocks centred over the display as it
    // is after the resize (the menu keeps its visibility: hidden here).
    void blocksFollowTheWindowsWidth() {
        TForm_Home* home = f.home;
        home->resize(1104, 672);
        home->Label17Click();
        QVERIFY(!home->menuLeftVisible());
        for (const auto& [clientWidth, blockLeft] : {std::pair{1280, 228}, std::pair{1104, 140}}) {
            home->resize(clientWidth, 672);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCOMPARE(home->Panel17->x(), blockLeft);
            QCOMPARE(home->Panel1->x(), blockLeft);
        }
    }

    void buttons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<Records>("calls");

        using RS = RecordingShell;
        const auto find = RS::foundWindow(QStringLiteral("Shell_TrayWnd"));
        const auto findStart = RS::foundChildWindow(RS::Taskbar, QStringLiteral("Button"));
        QTest::newRow("Hide Taskbar")
            << "Button7" << Home
            << Lines{{comment("   //Hide the Taskbar")},
                     findTaskbar("   ShowWindow(FindWindow(", navy(" nil"))
                         << plain("), SW_HIDE);")}
            << Records{find, RS::shownWindow(RS::Taskbar, 0)};
        QTest::newRow("Show Taskbar")
            << "Button11" << Home
            << Lines{{comment("   //Show the Taskbar")},
                     findTaskbar("   ShowWindow(FindWindow(", navy(" nil"))
                         << plain("), SW_SHOWNA);")}
            << Records{find, RS::shownWindow(RS::Taskbar, 8)};
        QTest::newRow("Disable Start Button")
            << "Button9" << Home << startButton("), False);")
            << Records{find, findStart, RS::enabledWindow(RS::StartButton, false)};
        QTest::newRow("Enable Start Button")
            << "Button13" << Home << startButton("), True);")
            << Records{find, findStart, RS::enabledWindow(RS::StartButton, true)};
        QTest::newRow("Disable AutoHide Taskbar")
            << "Button15" << ShellApi << autoHide({plain("        ABData.lParam := LParam(0);")})
            << Records{RS::appBarStateSet(0)};
        QTest::newRow("Enable AutoHide Taskbar")
            << "Button17" << ShellApi
            << autoHide({plain("        ABData.lParam := LParam(ABS_ALWAYSONTOP "), keyword("or"),
                         plain(" ABS_AUTOHIDE);")})
            << Records{RS::appBarStateSet(3)};
    }
    void buttons() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(Lines, lines);
        QFETCH(Records, calls);
        TForm_Home* home = f.home;
        home->Label17Click();
        home->Label1->setText(caption == Home ? ShellApi : Home);
        f.shell.calls.clear();

        // Execute off: the snippet only, twice leaving one copy.
        auto* pushButton = f.find<QPushButton>(button);
        pushButton->click();
        pushButton->click();
        QCOMPARE(f.shell.calls, Records());
        compareShown(lines);
        QCOMPARE(home->Label1->text(), caption);
        QCOMPARE(home->displays().front(), home->RichEdit1);
        QVERIFY(home->AuthorInfo->isHidden());
        QCOMPARE(home->RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        home->BitBtn6Click();
        pushButton->click();
        compareShown(lines);
        QCOMPARE(f.shell.calls, calls);
        QCOMPARE(f.messages.messages, QStringList());

        // Off Windows: the snippet, and a message instead of the calls.
        f.shell.windowsShell = false;
        f.shell.calls.clear();
        pushButton->click();
        compareShown(lines);
        QCOMPARE(f.shell.calls, Records());
        QCOMPARE(f.messages.messages, QStringList{WindowsTaskbarShown});
    }

    // Without a taskbar the calls still go out, with a null window.
    void noTaskbarWindow() {
        TForm_Home* home = f.home;
        f.shell.topWindows.clear();
        home->Label17Click();
        home->BitBtn6Click();
        f.shell.calls.clear();
        f.find<QPushButton>(QStringLiteral("Button9"))->click();
        const Records expected{RecordingShell::foundWindow(QStringLiteral("Shell_TrayWnd")),
                               RecordingShell::foundChildWindow(0, QStringLiteral("Button")),
                               RecordingShell::enabledWindow(0, false)};
        QCOMPARE(f.shell.calls, expected);
    }
};

int main(int argc, char* argv[]) {
    Application::prepareEnvironment();
    QApplication app(argc, argv);
    TaskbarDemonstrationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_taskbar_demonstrations.moc"
