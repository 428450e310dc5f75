#include "platform/WindowPrinting.h"

#include <QFile>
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
    QTest::addColumn<QRect>("expected");

    QTest::newRow("same resolution") << QSize(1104, 672) << 96 << 96 << QRect(0, 0, 1104, 672);
    QTest::newRow("design screen on a 600 dpi printer")
        << QSize(96, 48) << 96 << 600 << QRect(0, 0, 600, 300);
    QTest::newRow("120 dpi screen on a 300 dpi printer")
        << QSize(200, 100) << 120 << 300 << QRect(0, 0, 500, 250);
    QTest::newRow("larger than the page is not shrunk")
        << QSize(4000, 3000) << 96 << 1200 << QRect(0, 0, 50000, 37500);
}

void TestWindowPrinting::imageKeepsItsPhysicalSize() {
    QFETCH(QSize, window);
    QFETCH(int, screenDpi);
    QFETCH(int, printerDpi);
    QFETCH(QRect, expected);

    QCOMPARE(printedImageRect(window, screenDpi, printerDpi), expected);
}

void TestWindowPrinting::printsOneJob() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QWidget window;
    window.resize(192, 96);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("window.pdf")));

    QString error;
    QVERIFY(printWindowImage(&window, printer, &error));
    QVERIFY(error.isEmpty());
    QFile pdf(printer.outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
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
