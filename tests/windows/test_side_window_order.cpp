#include "app/Application.h"
#include "app/LeftMenu.h"
#include "app/Unit_Home.h"
#include "games/ProgrammingGames.h"
#include "support/FolderGuards.h"
#include "widgets/Controls.h"
#include "widgets/SideWindow.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// On a real X display: every side window, while shown, is marked as belonging
// to the main window (WM_TRANSIENT_FOR), which is what makes a window manager
// keep it above the main window when the main window is clicked; and none is
// kept above the windows of other applications.
class TestSideWindowOrder : public QObject {
    Q_OBJECT
    std::unique_ptr<DesignedSizeFolder> folder;
    std::unique_ptr<Application> app;
    TForm_Home* home = nullptr;

    // The window WM_TRANSIENT_FOR names, 0 when the property is missing.
    static xcb_window_t transientFor(const QWidget* window) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11->connection();
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection, 0, xcb_window_t(window->winId()),
                             XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
        xcb_window_t owner = 0;
        if (reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply) >= 4)
            owner = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return owner;
    }

    void verifyAboveMainWindow(SideWindow* window) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        QCOMPARE(transientFor(window), xcb_window_t(home->winId()));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("Needs an X display (ctest starts one with xvfb-run when Xvfb is installed)");
        folder = std::make_unique<DesignedSizeFolder>();
        QVERIFY(folder->isValid());
    }
    void init() {
        app = std::make_unique<Application>();
        home = &app->home();
        app->start();
        QVERIFY(QTest::qWaitForWindowExposed(home));
    }
    void cleanup() { app.reset(); }

    void shownFromTheirCommands_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("About") << "Form2";
        QTest::newRow("Email Us") << "Form3";
        QTest::newRow("Documentation Files") << "Form6";
        QTest::newRow("Settings") << "Form7";
        QTest::newRow("picture") << "Form8";
        QTest::newRow("game") << "Form9";
    }
    void shownFromTheirCommands() {
        QFETCH(QString, window);
        const QMap<QString, void (TForm_Home::*)()> commands = {
            {"Form2", &TForm_Home::About1Click},
            {"Form3", &TForm_Home::EmailUs1Click},
            {"Form6", &TForm_Home::DocumentationFiles1Click},
            {"Form7", &TForm_Home::OpenSettings1Click},
            {"Form9", &TForm_Home::Label147Click},
        };
        auto* side = home->findChild<SideWindow*>(window, Qt::FindDirectChildrenOnly);
        QVERIFY(side);
        if (commands.contains(window))
            (home->*commands[window])();
        else
            side->showWindow(); // the picture demonstration's step with "Execute" on
        verifyAboveMainWindow(side);
        if (QTest::currentTestFailed())
            return;
        // Hidden and shown again, it still belongs to the main window.
        side->close();
        QVERIFY(!side->isVisible());
        side->showWindow();
        verifyAboveMainWindow(side);
    }

    // Double-clicking a game entry starts its problem with the game window in view.
    void gameEntryDoubleClicked() {
        home->leftMenu->Panel48Click();
        ClickLabel* entry = home->programmingGames->Label147;
        QTRY_VERIFY(entry->isVisible() && !entry->visibleRegion().isEmpty());
        // Through the window, as the platform delivers it: press, release,
        // double-click press, release.
        QSignalSpy clicks(entry, &ClickLabel::clicked);
        QTest::mouseDClick(home->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           entry->mapTo(home, entry->rect().center()));
        QCOMPARE(clicks.size(), 1);
        auto* game = home->findChild<SideWindow*>(QStringLiteral("Form9"));
        QVERIFY(game->isVisible());
        verifyAboveMainWindow(game);
    }
};

QTEST_MAIN(TestSideWindowOrder)
#include "test_side_window_order.moc"
