#include "core/RtlSearchItems.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The library's search items: an entry with a page is found by the words of
// its description, an entry without one only by its name, type and summary.
class TestRtlSearchItems : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    void write(const QString& name, const QByteArray& text) {
        QFile file(folder.filePath(name + QStringLiteral("_Description.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QStringList found(const QVector<RtlEntry>& entries, const QString& query) {
        SearchIndex index;
        for (const SearchItem& item : rtlSearchItems(entries, [this](const QString& name) {
                 return folder.filePath(name + QStringLiteral("_Description.txt"));
             }))
            index.add(item);
        QStringList titles;
        for (const SearchHit& hit : index.search(query))
            titles << index.item(hit.item).title;
        return titles;
    }

    QVector<RtlEntry> entries(const QString& pages) {
        QStringList problems;
        QVector<RtlEntry> list = RtlCatalogue::parse(
            QStringLiteral("1\tProcedure\tDelete\tDeletes a section of characters from a string\n"
                           "2\tProcedure\tInsert\tInserts one string into another\n"
                           "3\tFunction\tStuffString\tReplaces part of a string\n"),
            &problems);
        RtlCatalogue::markPages(list, pages, &problems);
        if (!problems.isEmpty())
            qFatal("%s", qPrintable(problems.join('\n')));
        return list;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        // CR LF and a byte-order mark, as any content file may have.
        write(QStringLiteral("Insert"),
              "\xEF\xBB\xBFprocedure Insert(const Source: string; var S: string; Index: "
              "Integer);\r\n\r\nInsert puts a substring into S so that it starts at "
              "Index.\r\n\r\nRelated: Delete, Copy.\r\n");
        write(QStringLiteral("StuffString"), "Replaces a substring; words only a page holds.\n");
    }

    void aPageIsFoundByItsDescription() {
        QCOMPARE(found(entries(QStringLiteral("Insert\nStuffString")), "insert a substring"),
                 QStringList{"Insert"});
        QCOMPARE(found(entries(QStringLiteral("Insert")), "starts at index"),
                 QStringList{"Insert"});
        // The summaries of all three stay searched.
        QCOMPARE(found(entries(QString()), "string"),
                 (QStringList{"StuffString", "Delete", "Insert"})); // a title match first
    }

    void noPageNoDescription() {
        // StuffString's description file lies there, but the entry has no page.
        QCOMPARE(found(entries(QStringLiteral("Insert")), "words only a page holds"),
                 QStringList{});
        QCOMPARE(found(entries(QStringLiteral("StuffString")), "words only a page holds"),
                 QStringList{"StuffString"});
        // Insert without a page is found by its summary, not by its description.
        QCOMPARE(found(entries(QString()), "starts at index"), QStringList{});
    }

    void aMissingFileAddsNothing() {
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("StuffString_Description.txt"))));
        const QList<SearchItem> items =
            rtlSearchItems(entries(QStringLiteral("StuffString")), [this](const QString& name) {
                return folder.filePath(name + QStringLiteral("_Description.txt"));
            });
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[2].body, QStringLiteral("Function\nReplaces part of a string"));
        QCOMPARE(items[2].key, 3);
        QCOMPARE(items[2].kind, QStringLiteral("RTL"));
    }
};

QTEST_GUILESS_MAIN(TestRtlSearchItems)
#include "test_rtl_search_items.moc"
