/*
 * Tests the picture window by finding the Form8 window after f.start and driving its open button
 * with answers queued in the scripted dialogs. Source pictures and raw files are written into one
 * temporary folder. pick queues a single answer and clicks, so each click uses the next queued
 * answer, and a click with nothing queued is taken as a cancel. shown reads the label's pixmap
 * back as an image so tests can check pixel colours. init clears the recorded questions and errors
 * before each test, so counts start at zero.
 */
#include "DemoFixture.h"

#include "demos/Unit8.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

class PictureWindowTest : public QObject {
    Q_OBJECT
    DemoFixture f;
    // Holds the queued answers the open dialog consumes and records each question it was asked,
    // with its title, filters and must-exist flag.
    ScriptedDialogs dialogs;
    // One folder for the whole run, so files from earlier tests stay and a reused name such as
    // green.png is overwritten.
    QTemporaryDir dir;
    TForm8* form = nullptr;

    // Writes a solid-colour RGB32 picture of the given size into the temporary folder and returns
    // its full path, so a later pixel check can tell which picture is shown.
    QString picture(const QString& name, const QSize& size, Qt::GlobalColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        image.save(path);
        return path;
    }
    // Writes raw bytes under the given name so a test can offer content that is not a loadable
    // picture; qFatal ends the whole run if the file cannot be opened.
    QString file(const QString& name, const QByteArray& bytes) {
        QFile out(dir.filePath(name));
        if (!out.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(name));
        out.write(bytes);
        return out.fileName();
    }
    // Queues exactly one answer before the click, so the dialog shown by that click takes this
    // path.
    void pick(const QString& path) {
        dialogs.answers.append({path, 0});
        form->Button2->click();
    }
    // A null pixmap, as before any picture is loaded, gives a null image here.
    QImage shown() { return form->Image1->pixmap().toImage(); }

private slots:
    // Runs once before all tests; every helper writes into this folder, so nothing can run without
    // it.
    void initTestCase() { QVERIFY(dir.isValid()); }
    // Runs before each test, so each one finds the window again and starts with no recorded
    // questions or errors.
    void init() {
        f.start();
        form = f.find<TForm8>(QStringLiteral("Form8"));
        dialogs.asked.clear();
        f.messages.errors.clear();
    }
    void cleanup() { f.stop(); }

    // The image fills the top 281 pixels and the button starts at 288 below it, both as wide as
    // the 329-pixel window; no picture is loaded yet.
    void window() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Open Picture in TImage with TButton"));
        QCOMPARE(form->size(), QSize(329, 319));
        QCOMPARE(form->Image1->geometry(), QRect(0, 0, 329, 281));
        QCOMPARE(form->Button2->geometry(), QRect(0, 288, 329, 25));
        QCOMPARE(form->Button2->text(), QStringLiteral("Open Picture in TImage with TButton"));
        QVERIFY(form->Image1->pixmap().isNull());
    }

    // A 40x20 picture is loaded, but point (320, 270) near the far corner of the 329x281 area is
    // still red, which only holds because scaled contents stretches it over the whole label.
    void showsPictureStretched() {
        pick(picture(QStringLiteral("red.png"), QSize(40, 20), Qt::red));
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked.first().title, QStringLiteral("Open Picture"));
        QVERIFY(dialogs.asked.first().mustExist); // path and file must exist
        const QString filters = dialogs.asked.first().filters.join(QLatin1Char(' '));
        for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.bmp"})
            QVERIFY2(filters.contains(QLatin1String(pattern)), pattern);
        QCOMPARE(shown().size(), QSize(40, 20));
        QCOMPARE(shown().pixelColor(5, 5), QColor(Qt::red));
        QVERIFY(form->Image1->hasScaledContents());
        // The label paints it over the whole picture area.
        form->show();
        const QImage grabbed = form->Image1->grab().toImage();
        QCOMPARE(grabbed.pixelColor(320, 270), QColor(Qt::red));
        QCOMPARE(form->windowTitle(), QStringLiteral("Open Picture in TImage with TButton"));
        QCOMPARE(f.messages.errors, QStringList());
    }

    // Opens the page, turns Execute on and opens the window through Button3, then checks that the
    // loaded picture is still there after a close and a reopen.
    void keepsPictureWhenClosedAndReopened() {
        TForm_Home* home = f.home;
        home->Label7Click();
        home->BitBtn6Click();
        f.find<QPushButton>(QStringLiteral("Button3"))->click();
        QVERIFY(form->isVisible());
        pick(picture(QStringLiteral("blue.png"), QSize(30, 30), Qt::blue));
        form->close();
        QVERIFY(!form->isVisible());
        f.find<QPushButton>(QStringLiteral("Button3"))->click();
        QVERIFY(form->isVisible());
        QCOMPARE(shown().pixelColor(1, 1), QColor(Qt::blue));
    }

    // One row is plain text under a .txt name; the other begins with the PNG signature but has a
    // truncated body.
    void badPictureKeepsTheOldOne_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a picture format") << "notes.txt" << QByteArray("just some text\n");
        QTest::newRow("damaged picture") << "broken.png" << QByteArray("\x89PNG\r\n\x1a\nbroken");
    }
    // Green is loaded first, so after the bad file gives exactly one non-empty error the green
    // pixel shows the old picture was kept.
    void badPictureKeepsTheOldOne() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        pick(picture(QStringLiteral("green.png"), QSize(10, 10), Qt::green));
        pick(file(name, bytes));
        QCOMPARE(f.messages.errors.size(), 1);
        QVERIFY(!f.messages.errors.first().isEmpty());
        QCOMPARE(shown().pixelColor(1, 1), QColor(Qt::green));
    }

    // The second click has no queued answer, so the dialog is asked twice in all while the picture
    // and the error list stay unchanged.
    void cancelChangesNothing() {
        pick(picture(QStringLiteral("green.png"), QSize(10, 10), Qt::green));
        form->Button2->click(); // no answer queued: cancelled
        QCOMPARE(dialogs.asked.size(), 2);
        QCOMPARE(shown().pixelColor(1, 1), QColor(Qt::green));
        QCOMPARE(f.messages.errors, QStringList());
    }
};

// prepareEnvironment runs before QApplication is constructed, so whatever it sets is already in
// place when the application starts.
int main(int argc, char* argv[]) {
    Application::prepareEnvironment();
    QApplication app(argc, argv);
    PictureWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_picture_window.moc"
