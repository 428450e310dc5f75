#include "platform/WindowPrinting.h"

#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class TestWindowPrinting : public QObject {
    Q_OBJECT
private slots:
    void imageKeepsItsPhysicalSize_data();
    void imageKeepsItsPhysicalSize();
    void printsOneJob();
    void reportsAnUnusablePrinter();
};

void TestWindowPrinting::imageKeepsItsPhysicalSize_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("screenDpi");
    QTest::addColumn<int>("printerDpi");
    QTest::addColumn<QSize>("printable");
    QTest::addColumn<QRect>("expected");

    const QSize page(100000, 100000);
    QTest::newRow("same resolution")
        << QSize(1104, 672) << 96 << 96 << page << QRect(0, 0, 1104, 672);
    QTest::newRow("design screen on a 600 dpi printer")
        << QSize(96, 48) << 96 << 600 << page << QRect(0, 0, 600, 300);
    QTest::newRow("120 dpi screen on a 300 dpi printer")
        << QSize(200, 100) << 120 << 300 << page << QRect(0, 0, 500, 250);
    QTest::newRow("exactly the printable area")
        << QSize(200, 100) << 96 << 192 << QSize(400, 200) << QRect(0, 0, 400, 200);
    // A4 portrait at 1200 dpi with 10 mm margins: 8972 x 13080 printer pixels.
    QTest::newRow("main window wider than a portrait page")
        << QSize(1104, 672) << 96 << 1200 << QSize(8972, 13080) << QRect(0, 0, 8972, 5461);
    QTest::newRow("taller than the page")
        << QSize(100, 2000) << 96 << 96 << QSize(800, 1000) << QRect(0, 0, 50, 1000);
    QTest::newRow("too wide and too tall")
        << QSize(4000, 3000) << 96 << 1200 << QSize(8972, 13080) << QRect(0, 0, 8972, 6729);
}

void TestWindowPrinting::imageKeepsItsPhysicalSize() {
    QFETCH(QSize, window);
    QFETCH(int, screenDpi);
    QFETCH(int, printerDpi);
    QFETCH(QSize, printable);
    QFETCH(QRect, expected);

    QCOMPARE(printedImageRect(window, screenDpi, printerDpi, printable), expected);
}

void TestWindowPrinting::printsOneJob() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A red window 2 x 1 inches at 96 dpi: its image must land on the page.
    QWidget window;
    window.resize(192, 96);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::red);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("window.pdf")));

    QString error;
    QVERIFY(printWindowImage(&window, printer, &error));
    QVERIFY(error.isEmpty());
    QFile pdf(printer.outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    pdf.close();

    QPdfDocument document;
    QCOMPARE(document.load(printer.outputFileName()), QPdfDocument::Error::None);
    QCOMPARE(document.pageCount(), 1);
    // Rendered at 72 dpi, one point a pixel: the image keeps its 144 x 72 points.
    const QSizeF points = document.pagePointSize(0);
    const QImage page = document.render(0, points.toSize());
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    QVERIFY2(red > 144 * 72 * 9 / 10 && red < 144 * 72 * 11 / 10, qPrintable(QString::number(red)));
}

void TestWindowPrinting::reportsAnUnusablePrinter() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QWidget window;
    window.resize(50, 50);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("no such folder/window.pdf")));

    QString error;
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!printWindowImage(&window, printer, &error));
    QCOMPARE(error, QStringLiteral("Printer selected is not valid"));
}

QTEST_MAIN(TestWindowPrinting)
#include "test_window_printing.moc"
