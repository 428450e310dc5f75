#pragma once

#include "app/Application.h"
#include "app/LeftMenu.h"
#include "app/Unit_Home.h"
#include "support/FolderGuards.h"
#include "support/RecordingMessages.h"
#include "support/RecordingShell.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QObject>
#include <QTest>

#include <memory>

// The application started afresh for each test, with the shell and the
// message boxes recorded.
class MainWindowFixture : public QObject {
protected:
    std::unique_ptr<Application> app;
    TForm_Home* home = nullptr;
    LeftMenu* menu = nullptr;
    RecordingShell shell;
    RecordingMessages messages;
    // "Settings.txt" is read from the current folder: a private one that
    // starts the window in its designed size.
    std::unique_ptr<DesignedSizeFolder> folder;

    void startApplication() {
        if (!folder) {
            folder = std::make_unique<DesignedSizeFolder>();
            QVERIFY(folder->isValid());
        }
        Shell::setInstance(&shell);
        shell.calls.clear();
        app = std::make_unique<Application>();
        home = &app->home();
        menu = home->leftMenu;
        app->start();
        QVERIFY(QTest::qWaitForWindowExposed(home));
    }
    void endApplication() {
        app.reset();
        Shell::setInstance(nullptr);
    }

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

    // Colours as the design writes them, $BBGGRR.
    static QColor designColour(quint32 bgr) {
        return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    }
};

// main() by hand: the application's environment must be prepared before the
// application object exists.
#define MAIN_WINDOW_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char* argv[]) {                                                             \
        Application::prepareEnvironment();                                                         \
        QApplication application(argc, argv);                                                      \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
