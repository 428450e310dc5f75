#include "app/Application.h"
#include "app/Unit_Home.h"
#include "app/Unit_Settings.h"
#include "platform/WindowPrinting.h"
#include "support/FolderGuards.h"
#include "support/RecordingMessages.h"
#include "support/RecordingShell.h"
#include "widgets/SideWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The shell's printer replaced by PDF files, one per job, numbered in order.
class PdfPrintingShell : public RecordingShell {
public:
    explicit PdfPrintingShell(const QString& folder) : folder_(folder) {}
    QStringList files;

    bool printWindowImage(QWidget* window, QString* error) override {
        RecordingShell::printWindowImage(window, error);
        if (!printError.isEmpty())
            return false;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        const QString file = folder_ + QStringLiteral("/job%1.pdf").arg(files.size() + 1);
        printer.setOutputFileName(file);
        files << file;
        return ::printWindowImage(window, printer, error);
    }

private:
    QString folder_;
};

// The first page of a PDF as a picture, 96 pixels to the inch.
QImage renderedPage(const QString& file) {
    QPdfDocument pdf;
    if (pdf.load(file) != QPdfDocument::Error::None || pdf.pageCount() != 1)
        return QImage();
    const QSizeF points = pdf.pagePointSize(0);
    const QSize pixels = (points * 96.0 / 72.0).toSize();
    QImage page = pdf.render(0, pixels);
    // Transparent parts of the page are paper: white.
    QImage paper(page.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, page);
    return paper;
}

// The rectangle that holds everything not white on the page.
QRect inkBounds(const QImage& page) {
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(line[x]) < 250)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Mean difference per channel between two pictures of the same size.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            total +=
                qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return total / (3.0 * x.width() * x.height());
}

// The largest mean difference per channel over the squares of `side` pixels
// that tile two pictures of the same size: a part of the window that is
// missing or out of place shows, however small the window's whole changes.
double largestTileDifference(const QImage& a, const QImage& b, int side) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double largest = 0;
    for (int top = 0; top + side <= x.height(); top += side) {
        for (int left = 0; left + side <= x.width(); left += side) {
            const QRect tile(left, top, side, side);
            largest = qMax(largest, meanDifference(x.copy(tile), y.copy(tile)));
        }
    }
    return largest;
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT
    std::unique_ptr<DesignedSizeFolder> folder;
    std::unique_ptr<PdfPrintingShell> shell;
    std::unique_ptr<Application> app;
    TForm_Home* home = nullptr;

    // The page holds the window's image, whole, at the top left of the paper,
    // not larger than its size on screen, looking as `shown` (the window's
    // image on screen).
    void checkPage(const QString& file, QWidget* window, const QImage& shown) {
        const QImage page = renderedPage(file);
        QVERIFY2(!page.isNull(), qPrintable(file));
        const QRect ink = inkBounds(page);
        QVERIFY2(ink.isValid(), "the page is blank");
        QVERIFY(ink.left() < page.width() / 4 && ink.top() < page.height() / 4);
        QVERIFY(ink.right() < page.width() && ink.bottom() < page.height());
        // At 96 dpi on the page, the physical size is the window's pixel size.
        QVERIFY(ink.width() <= window->width() + 2);
        const double windowRatio = double(window->width()) / window->height();
        const double inkRatio = double(ink.width()) / ink.height();
        QVERIFY2(qAbs(inkRatio - windowRatio) < 0.03 * windowRatio,
                 qPrintable(QStringLiteral("%1 vs %2").arg(inkRatio).arg(windowRatio)));
        const QImage expected =
            shown.scaled(ink.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // No square of 16 pixels may differ much: a control missing or
        // misplaced, even a scroll bar, does.
        const double difference = largestTileDifference(page.copy(ink), expected, 16);
        QVERIFY2(difference < 16, qPrintable(QString::number(difference)));
    }

private slots:
    void initTestCase() {
        folder = std::make_unique<DesignedSizeFolder>();
        QVERIFY(folder->isValid());
    }
    void init() {
        shell = std::make_unique<PdfPrintingShell>(folder->path());
        app = std::make_unique<Application>();
        home = &app->home();
        app->start();
        QVERIFY(QTest::qWaitForWindowExposed(home));
        QCoreApplication::processEvents();
    }
    void cleanup() {
        app.reset();
        for (const QString& file : shell->files)
            QFile::remove(file);
        shell.reset();
    }

    // Ctrl+P: the main window, 1104 pixels wide, is wider than a portrait page:
    // it is scaled down to fit, whole.
    void printCurrentForm() {
        home->Print1Click();
        QCOMPARE(shell->calls,
                 (QList<RecordingShell::Record>{RecordingShell::printedWindowImage(home)}));
        QCOMPARE(shell->files.size(), 1);
        checkPage(shell->files[0], home, home->grab().toImage());
        const QRect ink = inkBounds(renderedPage(shell->files[0]));
        QVERIFY(ink.width() < home->width());
    }

    // Ctrl+Alt+P: seven jobs in order, hidden windows too. Right after
    // start-up the side windows have never been shown: each is printed as it
    // looks once it is shown.
    void printAllForms() {
        const SideWindows& side = home->sideWindows();
        const QList<QWidget*> order{home,          side.about,   side.emailUs, side.documentation,
                                    side.settings, side.picture, side.game};
        for (QWidget* window : order)
            QVERIFY(window);
        QVERIFY(!side.about->isVisible());
        RecordingMessages messages;
        home->PrintAllForms1Click();
        QList<RecordingShell::Record> expected;
        for (QWidget* window : order)
            expected << RecordingShell::printedWindowImage(window);
        QCOMPARE(shell->calls, expected);
        QVERIFY(messages.errors.isEmpty());
        QCOMPARE(shell->files.size(), 7);
        for (int i = 0; i < 7; ++i) {
            QWidget* window = order[i];
            const bool hidden = !window->isVisible();
            if (hidden) {
                window->show();
                QVERIFY(QTest::qWaitForWindowExposed(window));
            }
            const QImage shown = window->grab().toImage();
            if (hidden)
                window->hide();
            checkPage(shell->files[i], window, shown);
            if (QTest::currentTestFailed()) {
                qWarning("on the page of %s", qPrintable(order[i]->objectName()));
                return;
            }
        }
        // A window that fits the page keeps its size on screen (96 dpi here).
        const QRect picture = inkBounds(renderedPage(shell->files[5]));
        QVERIFY2(qAbs(picture.width() - side.picture->width()) <= 2,
                 qPrintable(QString::number(picture.width())));
    }

    // Printing a hidden window does not open it: it stays hidden, its state
    // is not read again (Settings would read its file) and it later opens
    // on the screen as usual.
    void printingOpensNoWindow() {
        const SideWindows& side = home->sideWindows();
        auto* settings = static_cast<TForm7*>(side.settings);
        settings->CheckBox1->setChecked(true);
        RecordingMessages messages;
        home->PrintAllForms1Click();
        QCOMPARE(shell->files.size(), 7);
        QVERIFY(messages.errors.isEmpty());
        QVERIFY(settings->CheckBox1->isChecked());
        for (SideWindow* window : {side.about, side.emailUs, side.documentation, side.settings,
                                   side.picture, side.game}) {
            QVERIFY(!window->isVisible());
            QVERIFY(!window->testAttribute(Qt::WA_DontShowOnScreen));
        }
        side.about->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(side.about));
    }

    // No printer: the printer's error in the error box, and the rest is not printed.
    void noPrinterEndsPrintAll() {
        shell->printError = QStringLiteral("There is no default printer currently selected");
        RecordingMessages messages;
        home->PrintAllForms1Click();
        QCOMPARE(shell->calls,
                 (QList<RecordingShell::Record>{RecordingShell::printedWindowImage(home)}));
        QCOMPARE(messages.errors,
                 QStringList{QStringLiteral("There is no default printer currently selected")});
        messages.errors.clear();
        home->Print1Click();
        QCOMPARE(messages.errors,
                 QStringList{QStringLiteral("There is no default printer currently selected")});
    }
};

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
