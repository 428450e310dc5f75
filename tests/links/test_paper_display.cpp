#include "app/Application.h"
#include "app/LeftMenu.h"
#include "app/Unit_Home.h"
#include "core/ContentPaths.h"
#include "links/TestPapersPage.h"
#include "support/RecordingShell.h"
#include "widgets/PageStack.h"
#include "widgets/WebDisplay.h"
#include "widgets/WebViewBackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The text on an image, read by the OCR program that the install script installs.
QString readText(const QImage& image) {
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("screen.png"));
    if (!image.save(picture))
        return QString();
    QProcess ocr;
    ocr.start(QStringLiteral("tesseract"), {picture, QStringLiteral("stdout")});
    if (!ocr.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(ocr.readAllStandardOutput()).simplified();
}

} // namespace

// A paper selected in its list is really shown by the browser engine, not only addressed.
class PaperDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void selectedPaperIsRendered() {
        RecordingShell shell; // nothing reaches the real shell
        Application app;
        TForm_Home& home = app.home();
        app.start();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        QTest::qWait(50); // the lists load
        home.leftMenu->Button_TestPapersClick();
        auto* list = home.findChild<QTableWidget*>("StringGrid5"); // the PAT list
        QTRY_VERIFY(!list->item(1, 0)->text().isEmpty());
        const QString paper = ContentPaths::contentFile(
            "Test Papers\\Practical Assessment Task (PAT)\\" + list->item(1, 0)->text() + ".pdf");
        QVERIFY(QFileInfo(paper).isFile());

        QSignalSpy finished(home.WebBrowser1, &WebDisplay::loadFinished);
        QSignalSpy downloads(home.WebBrowser1, &WebDisplay::downloadRequested);
        list->setCurrentCell(1, 0);
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(downloads.count(), 0);
        QCOMPARE(home.WebBrowser1->url().adjusted(QUrl::RemoveFragment),
                 QUrl::fromLocalFile(paper));
        QCOMPARE(home.displays().front(), home.WebBrowser1);

        // The viewer draws the page: a blank or error page has only a few colours.
        QWidget* view = home.WebBrowser1->view()->widget();
        QElapsedTimer clock;
        clock.start();
        int colours = 0;
        while (clock.elapsed() < 20000 && (colours = distinctColours(view->grab().toImage())) < 16)
            QTest::qWait(250);
        QVERIFY2(colours >= 16, qPrintable(QString("%1 colours").arg(colours)));

        // At the window's designed size the first page's text can be read as it stands:
        // the words of the scenario, read back from the screen.
        QCOMPARE(home.size(), QSize(1104, 672));
        const QString words = QStringLiteral("The school tuck shop takes orders on paper");
        QString seen;
        clock.restart();
        while (clock.elapsed() < 20000 &&
               !(seen = readText(view->grab().toImage())).contains(words))
            QTest::qWait(500);
        QVERIFY2(seen.contains(words), qPrintable("read from the screen: " + seen));
    }
};

int main(int argc, char* argv[]) {
    Application::prepareEnvironment();
    QApplication app(argc, argv);
    PaperDisplayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_paper_display.moc"
