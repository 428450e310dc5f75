#include "core/ContentPaths.h"

#include <QFile>
#include <QTest>

namespace {

struct PaperList {
    const char* folder; // as the catalogue writes it, with its trailing "\"
    int gridRows;       // header row included
};

const PaperList paperLists[] = {
    {"Computer Programming Olympiad\\School Round\\", 18},
    {"Computer Programming Olympiad\\Final Round\\", 37},
    {"Computer Programming Olympiad\\Training Camp\\", 54},
    {"All Ireland Programming Olympiad\\", 13},
    {"Test Papers\\Grade 10\\", 13},
    {"Test Papers\\Grade 11\\", 13},
    {"Test Papers\\Grade 12\\", 13},
    {"Test Papers\\Practical Assessment Task (PAT)\\", 4},
};

// A page of text with its embedded fonts is tens of kilobytes; an empty page is about one.
constexpr qint64 minimumPaperSize = 8 * 1024;

QByteArray readContentFile(const QString& relative) {
    QFile file(ContentPaths::contentFile(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The list's lines as the start-up loader reads them: 8-bit text, each line ended by CR LF.
QList<QByteArray> listLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // the text after the last line end, empty in a well-formed list
    for (QByteArray& line : lines)
        line.chop(1); // the CR, checked to be there by the caller
    return lines;
}

QStringList titlesOf(const char* folder) {
    const QList<QByteArray> lines = listLines(readContentFile(QString(folder) + "stringgrid.txt"));
    QStringList titles;
    for (qsizetype i = 1; i < lines.size(); ++i)
        titles << QString::fromLatin1(lines.at(i));
    return titles;
}

} // namespace

class PapersTest : public QObject {
    Q_OBJECT
private slots:
    void listFileFitsItsGrid_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("gridRows");
        for (const PaperList& list : paperLists)
            QTest::newRow(list.folder) << QString(list.folder) << list.gridRows;
    }
    void listFileFitsItsGrid() {
        QFETCH(QString, folder);
        QFETCH(int, gridRows);
        const QByteArray bytes = readContentFile(folder + "stringgrid.txt");
        QVERIFY2(!bytes.isEmpty(), "list file missing or empty");
        QVERIFY2(bytes.endsWith("\r\n"), "the last line has no CR LF end");
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        QCOMPARE(bytes.count('\r'), bytes.count('\n'));

        const QList<QByteArray> lines = listLines(bytes);
        QVERIFY2(lines.size() <= gridRows, "more lines than the grid has rows");
        QVERIFY2(lines.size() >= 2, "a header and at least one title");
        QVERIFY2(!lines.first().trimmed().isEmpty(), "empty header line");
        // Pure ASCII reads the same in every system code page.
        for (const QByteArray& line : lines) {
            for (char c : line)
                QVERIFY2(static_cast<unsigned char>(c) < 0x80, "not ASCII: " + line);
        }
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray& title = lines.at(i);
            QVERIFY2(!title.trimmed().isEmpty(), "empty title line");
            for (char unsafe : QByteArrayLiteral("/\\:*?\"<>|"))
                QVERIFY2(!title.contains(unsafe), "not a safe file name: " + title);
        }
    }

    void everyTitleOpensAPaper_data() {
        QTest::addColumn<QString>("paper");
        for (const PaperList& list : paperLists) {
            for (const QString& title : titlesOf(list.folder)) {
                const QString paper = QString(list.folder) + title + ".pdf";
                QTest::newRow(qPrintable(paper)) << paper;
            }
        }
    }
    void everyTitleOpensAPaper() {
        QFETCH(QString, paper);
        QFile file(ContentPaths::contentFile(paper));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QVERIFY2(file.size() >= minimumPaperSize, "too small for a paper");
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY2(bytes.trimmed().endsWith("%%EOF"), "the PDF is cut short");
        QVERIFY2(bytes.contains("Codalune Team"), "the author is missing");
    }
};

QTEST_GUILESS_MAIN(PapersTest)
#include "test_papers.moc"
