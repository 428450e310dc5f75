#include "core/ContentPaths.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QTest>

namespace {

// The headings of a paper source: Markdown lines that start with "#".
QStringList headingsOf(const QString& source) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList headings;
    bool inCode = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith("```"))
            inCode = !inCode;
        else if (!inCode && line.startsWith('#'))
            headings << line.section(' ', 1).trimmed();
    }
    return headings;
}

// The text lines of a page, without blank lines and the page number at its foot (which the
// text layer may join to the last line).
QStringList pageLines(QPdfDocument& pdf, int page) {
    QStringList lines;
    for (const QString& line : pdf.getAllText(page).text().split(QRegularExpression("[\r\n]+"))) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    const QString number = QString::number(page + 1);
    if (!lines.isEmpty() && lines.last() == number)
        lines.removeLast();
    else if (!lines.isEmpty() && lines.last().endsWith(' ' + number))
        lines.last().chop(number.size() + 1);
    return lines;
}

} // namespace

class PaperHeadingsTest : public QObject {
    Q_OBJECT
private slots:
    void noHeadingEndsAPage_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("paper");
        const QString sources = QStringLiteral(PAPER_SOURCES);
        QDirIterator it(sources, {"*.md"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            QString relative = source.mid(sources.size() + 1);
            relative.chop(3);
            QTest::newRow(qPrintable(relative))
                << source << ContentPaths::contentFile(relative + ".pdf");
        }
    }
    void noHeadingEndsAPage() {
        QFETCH(QString, source);
        QFETCH(QString, paper);
        const QStringList headings = headingsOf(source);
        QVERIFY(!headings.isEmpty());
        QPdfDocument pdf;
        QCOMPARE(pdf.load(paper), QPdfDocument::Error::None);
        QVERIFY(pdf.pageCount() > 0);
        for (int page = 0; page < pdf.pageCount(); ++page) {
            const QStringList lines = pageLines(pdf, page);
            QVERIFY2(!lines.isEmpty(), qPrintable(QString("page %1 is empty").arg(page + 1)));
            // A heading may wrap: its last line ends the heading's text.
            for (const QString& heading : headings)
                QVERIFY2(!heading.endsWith(lines.last()),
                         qPrintable(QString("page %1 ends with the heading \"%2\"")
                                        .arg(page + 1)
                                        .arg(heading)));
        }
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PaperHeadingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_paper_headings.moc"
