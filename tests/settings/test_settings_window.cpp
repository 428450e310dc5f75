#include "app/Application.h"
#include "app/Unit_Home.h"
#include "app/Unit_Settings.h"
#include "support/FolderGuards.h"
#include "support/RecordingMessages.h"
#include "support/RecordingShell.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The settings file at start-up and in the Settings window. Every test runs
// in its own temporary current folder, where "Settings.txt" is looked for.
class TestSettingsWindow : public QObject {
    Q_OBJECT
    RecordingShell shell;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<CurrentFolder> here;
    std::unique_ptr<Application> app;
    TForm_Home* home = nullptr;
    TForm7* settings = nullptr;

    QString settingsPath() const { return dir->filePath(QStringLiteral("Settings.txt")); }

    // Shows the main window and lets its two start-up steps run.
    void start() {
        app = std::make_unique<Application>();
        home = &app->home();
        settings = static_cast<TForm7*>(home->sideWindows().settings);
        app->start();
        QVERIFY(QTest::qWaitForWindowExposed(home));
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        here = std::make_unique<CurrentFolder>(dir->path());
    }
    void cleanup() {
        app.reset();
        here.reset();
        dir.reset();
    }

    void settingsWindowControls() {
        start();
        QCOMPARE(settings->windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(settings->size(), QSize(760, 529));
        QVERIFY(!(settings->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(settings->windowFlags() & Qt::WindowMaximizeButtonHint));
        auto* pages = settings->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        QVERIFY(pages);
        QCOMPARE(pages->count(), 1);
        QCOMPARE(pages->tabText(0), QStringLiteral("Home"));
        QCOMPARE(pages->font().pixelSize(), 16);

        auto* maximised = settings->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
        auto* fullScreen = settings->findChild<QCheckBox*>(QStringLiteral("CheckBox4"));
        QVERIFY(maximised && fullScreen);
        QCOMPARE(maximised->text(), QStringLiteral("Make Application Maximized on execution"));
        QCOMPARE(fullScreen->text(), QStringLiteral("Make Application FullScreen on execution"));
        QCOMPARE(maximised->geometry(), QRect(19, 19, 494, 38));
        QCOMPARE(fullScreen->geometry(), QRect(19, 83, 494, 38));
        QCOMPARE(maximised->font().pixelSize(), 24);
        // The captions fit their boxes: none is cut off.
        for (QCheckBox* box : {maximised, fullScreen})
            QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
        QVERIFY(maximised->isEnabled());
        QVERIFY(!maximised->isChecked());
        QVERIFY(!fullScreen->isEnabled());
        QVERIFY(fullScreen->font().strikeOut());
        QVERIFY(!maximised->font().strikeOut());

        auto* bar = settings->findChild<QWidget*>(QStringLiteral("Panel2"));
        auto* cancel = settings->findChild<QPushButton*>(QStringLiteral("Button2"));
        auto* save = settings->findChild<QPushButton*>(QStringLiteral("Button1"));
        QVERIFY(bar && cancel && save);
        settings->showWindow();
        QCOMPARE(bar->height(), 51);
        QCOMPARE(bar->y() + bar->height(), bar->parentWidget()->height());
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(save->text(), QStringLiteral("Save"));
        QCOMPARE(cancel->size(), QSize(131, 41));
        QCOMPARE(save->geometry().topLeft().x(), 615);
        QCOMPARE(save->size(), QSize(131, 41));
        QCOMPARE(cancel->x(), 0);
        QCOMPARE(save->font().pixelSize(), 19);
    }

    // Start-up with each kind of settings file; opening the Settings window
    // afterwards, with the check box set the other way first.
    void startUp_data() {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::addColumn<int>("checkBoxAfter"); // -1: left as it was

        QTest::newRow("first start")
            << false << QByteArray() << true << QByteArray("1\r\n0\r\n") << 1;
        QTest::newRow("0") << true << QByteArray("0\r\n") << false << QByteArray("0\r\n") << 0;
        QTest::newRow("1") << true << QByteArray("1\r\n") << true << QByteArray("1\r\n") << 1;
        QTest::newRow("empty") << true << QByteArray() << false << QByteArray() << -1;
        QTest::newRow("2") << true << QByteArray("2\r\n") << false << QByteArray("2\r\n") << -1;
        QTest::newRow("1 and a blank")
            << true << QByteArray("1 \r\n") << false << QByteArray("1 \r\n") << -1;
    }
    void startUp() {
        QFETCH(bool, fileExists);
        QFETCH(QByteArray, content);
        QFETCH(bool, maximised);
        QFETCH(QByteArray, fileAfter);
        QFETCH(int, checkBoxAfter);
        if (fileExists)
            writeFile(settingsPath(), content);
        RecordingMessages messages;
        start();
        QCOMPARE(home->isMaximized(), maximised);
        QCOMPARE(contentOf(settingsPath()), fileAfter);
        QVERIFY(messages.errors.isEmpty());

        for (const bool before : {false, true}) {
            settings->hide();
            settings->CheckBox1->setChecked(before);
            home->OpenSettings1Click();
            QVERIFY(settings->isVisible());
            QCOMPARE(settings->CheckBox1->isChecked(),
                     checkBoxAfter < 0 ? before : checkBoxAfter == 1);
        }
        QVERIFY(messages.errors.isEmpty());
    }

    // Each current folder has its own settings file.
    void anotherCurrentFolder() {
        writeFile(settingsPath(), "0\r\n");
        QTemporaryDir other;
        QVERIFY(other.isValid());
        {
            CurrentFolder there(other.path());
            start();
            QVERIFY(home->isMaximized());
            app.reset();
        }
        QCOMPARE(contentOf(other.filePath(QStringLiteral("Settings.txt"))),
                 QByteArray("1\r\n0\r\n"));
        QCOMPARE(contentOf(settingsPath()), QByteArray("0\r\n"));
    }

    // Without a way to create the file: one error, the state left alone, and
    // the step does not run again.
    void unwritableFolderAtStartUp() {
        UnwritableFolder guard(dir->path());
        if (guard.writable())
            QSKIP("this folder cannot be made unwritable here");
        RecordingMessages messages;
        start();
        QVERIFY(!home->isMaximized());
        QCOMPARE(messages.errors.size(), 1);
        QVERIFY2(
            messages.errors[0].startsWith(QStringLiteral("Cannot create file \"Settings.txt\". ")),
            qPrintable(messages.errors[0]));
        QVERIFY(messages.errors[0].size() >
                QStringLiteral("Cannot create file \"Settings.txt\". ").size());
        home->Timer3Timer();
        QCOMPARE(messages.errors.size(), 1);
        QVERIFY(!QFile::exists(settingsPath()));
    }

    // The screen-size rule maximises on exactly 1024 x 768, and the settings
    // step that follows it may restore the designed size.
    void screenSizeRule() {
        writeFile(settingsPath(), "2\r\n");
        start();
        QVERIFY(!home->isMaximized());
        SettingsStartup rule(*home);
        rule.applyScreenSizeRule(QSize(1280, 1024));
        QVERIFY(!home->isMaximized());
        rule.applyScreenSizeRule(QSize(1024, 768));
        QVERIFY(home->isMaximized());

        writeFile(settingsPath(), "0\r\n");
        SettingsStartup settingsStep(*home);
        settingsStep.Timer3Timer();
        QVERIFY(!home->isMaximized());
    }

    void saveWritesOneLine_data() {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("unchecked") << false << QByteArray("0\r\n");
        QTest::newRow("checked") << true << QByteArray("1\r\n");
    }
    void saveWritesOneLine() {
        QFETCH(bool, checked);
        QFETCH(QByteArray, written);
        start(); // first start: maximised, file "1", "0"
        RecordingMessages messages;
        home->OpenSettings1Click();
        settings->CheckBox1->setChecked(checked);
        QTest::mouseClick(settings->Button1, Qt::LeftButton);
        QCOMPARE(contentOf(settingsPath()), written);
        QCOMPARE(messages.messages, QStringList{QStringLiteral("Settings Successfully Saved!")});
        QVERIFY(messages.errors.isEmpty());
        QVERIFY(!settings->isVisible());
        // The running window keeps its state: the setting counts at the next start.
        QVERIFY(home->isMaximized());
    }

    void saveFailureKeepsWindowAndFile() {
        start();
        home->OpenSettings1Click();
        settings->CheckBox1->setChecked(false);
        UnwritableFolder guard(dir->path());
        if (guard.writable())
            QSKIP("this folder cannot be made unwritable here");
        RecordingMessages messages;
        settings->Button1Click();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(messages.errors.size(), 1);
        QVERIFY(
            messages.errors[0].startsWith(QStringLiteral("Cannot create file \"Settings.txt\". ")));
        QVERIFY(settings->isVisible());
        QCOMPARE(contentOf(settingsPath()), QByteArray("1\r\n0\r\n"));
    }

    void cancelAndCloseLeaveTheFile() {
        start();
        RecordingMessages messages;
        for (const bool byCloseBox : {false, true}) {
            home->OpenSettings1Click();
            settings->CheckBox1->setChecked(false);
            if (byCloseBox)
                settings->close();
            else
                QTest::mouseClick(settings->Button2, Qt::LeftButton);
            QVERIFY(!settings->isVisible());
            QCOMPARE(contentOf(settingsPath()), QByteArray("1\r\n0\r\n"));
        }
        QVERIFY(messages.messages.isEmpty());
        // The check box keeps its last state between showings while the file
        // gives no answer.
        writeFile(settingsPath(), "x\r\n");
        home->OpenSettings1Click();
        QVERIFY(!settings->CheckBox1->isChecked());
    }

    // A missing file when the window opens: reported, the window still opens.
    void showingWithoutFile() {
        start();
        QVERIFY(QFile::remove(settingsPath()));
        settings->CheckBox1->setChecked(true);
        RecordingMessages messages;
        home->OpenSettings1Click();
        QVERIFY(settings->isVisible());
        QVERIFY(settings->CheckBox1->isChecked());
        QCOMPARE(messages.errors.size(), 1);
        QVERIFY(
            messages.errors[0].startsWith(QStringLiteral("Cannot open file \"Settings.txt\". ")));
        // Already visible: only brought forward, the file is not read again.
        home->OpenSettings1Click();
        QCOMPARE(messages.errors.size(), 1);
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "test_settings_window.moc"
