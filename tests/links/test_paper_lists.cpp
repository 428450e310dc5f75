#include "core/PaperLists.h"
#include "core/WebAddress.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class PaperListsTest : public QObject {
    Q_OBJECT
private slots:
    void cellsOfListFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("cells");
        const QStringList three{"Choose a topic:", "Paper 1", "Paper 2"};
        QTest::newRow("CR LF") << QByteArray("Choose a topic:\r\nPaper 1\r\nPaper 2\r\n") << 18
                               << three;
        QTest::newRow("LF") << QByteArray("Choose a topic:\nPaper 1\nPaper 2\n") << 18 << three;
        QTest::newRow("CR") << QByteArray("Choose a topic:\rPaper 1\rPaper 2\r") << 18 << three;
        QTest::newRow("last line without an end")
            << QByteArray("Choose a topic:\r\nPaper 1\r\nPaper 2") << 18 << three;
        QTest::newRow("empty file") << QByteArray() << 18 << QStringList();
        QTest::newRow("one line end only") << QByteArray("\r\n") << 18 << QStringList{""};
        QTest::newRow("blank lines and spaces kept")
            << QByteArray("  Head \r\n\r\n\tTitle  \n\n") << 18
            << QStringList{"  Head ", "", "\tTitle  ", ""};
        QTest::newRow("LF CR is two line ends")
            << QByteArray("a\n\rb") << 18 << QStringList{"a", "", "b"};
        QTest::newRow("more lines than rows")
            << QByteArray("h\r\n1\r\n2\r\n3\r\n4\r\n5\r\n") << 4 << QStringList{"h", "1", "2", "3"};
        QTest::newRow("system code page, not UTF-8")
            << QByteArray("Caf\xe9 \x80 \xc3\xa9\r\n") << 4
            << QStringList{QString::fromUtf8("Caf\u00e9 \u20ac \u00c3\u00a9")};
        QTest::newRow("no rows") << QByteArray("a\r\nb\r\n") << 0 << QStringList();
    }
    void cellsOfListFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rows);
        QFETCH(QStringList, cells);
        QCOMPARE(PaperLists::cellsOf(bytes, rows), cells);
    }

    void readsListFileOrGivesTheReason() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("stringgrid.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Choose a topic:\r\nPaper 1\r\n");
        file.close();

        QStringList cells;
        QString reason;
        QVERIFY(PaperLists::readList(path, 13, cells, &reason));
        QCOMPARE(cells, (QStringList{"Choose a topic:", "Paper 1"}));

        cells = QStringList{"left alone"};
        QVERIFY(!PaperLists::readList(folder.filePath("missing.txt"), 13, cells, &reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(cells, QStringList{"left alone"});
    }

    void listsAsDesigned() {
        struct Expected {
            const char* grid;
            int rows;
            const char* file;
            const char* caption; // for the title "T"
        };
        const Expected expected[] = {
            {"StringGrid9", 18, "Computer Programming Olympiad\\School Round\\stringgrid.txt",
             "South Africa Computer Programming Olympiad - School Round (T)"},
            {"StringGrid10", 37, "Computer Programming Olympiad\\Final Round\\stringgrid.txt",
             "South Africa Computer Programming Olympiad - Final Round (T)"},
            {"StringGrid20", 54, "Computer Programming Olympiad\\Training Camp\\stringgrid.txt",
             "South Africa Computer Programming Olympiad - Training Camp (T)"},
            {"StringGrid1", 13, "All Ireland Programming Olympiad\\stringgrid.txt",
             "All Ireland Programming Olympiad - (T)"},
            {"StringGrid2", 13, "Test Papers\\Grade 10\\stringgrid.txt", "T"},
            {"StringGrid3", 13, "Test Papers\\Grade 11\\stringgrid.txt", "T"},
            {"StringGrid4", 13, "Test Papers\\Grade 12\\stringgrid.txt", "T"},
            {"StringGrid5", 4, "Test Papers\\Practical Assessment Task (PAT)\\stringgrid.txt", "T"},
        };
        QCOMPARE(PaperLists::listCount(), int(std::size(expected)));
        for (int i = 0; i < PaperLists::listCount(); ++i) {
            const PaperLists::List& list = PaperLists::lists()[i];
            QCOMPARE(list.grid, expected[i].grid);
            QCOMPARE(list.rows, expected[i].rows);
            QCOMPARE(list.listFile, expected[i].file);
            QCOMPARE(QLatin1String(list.paperFolder) + "stringgrid.txt",
                     QLatin1String(expected[i].file));
            QCOMPARE(QLatin1String(list.captionPrefix) + "T" + QLatin1String(list.captionSuffix),
                     QLatin1String(expected[i].caption));
        }
        QCOMPARE(PaperLists::paperRelativePath(PaperLists::lists()[0], "Paper 1"),
                 QString("Computer Programming Olympiad\\School Round\\Paper 1.pdf"));
    }

    void selectionPrompt() {
        QCOMPARE(PaperLists::selectionPrompt(5),
                 QString("Choose a topic:") + QString(46, ' ') + "(No: 5)");
        QCOMPARE(PaperLists::selectionPrompt(53).right(8), QString("(No: 53)"));
    }

    // A "#" or "%" in a folder or paper name is part of the name, not address syntax.
    void localFileAddressKeepsNames_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("hash in folder") << "/opt/C# tools/Codalune/Loading.html";
        QTest::newRow("percent") << "/opt/Codalune/Test Papers/Grade 10/Marks 100%.pdf";
        QTest::newRow("percent code") << "/opt/Codalune/a%20b.pdf";
        QTest::newRow("question mark and spaces") << "/opt/Codalune/Why?     (VCL).htm";
        QTest::newRow("backslashes") << "/opt/Codalune\\Test Papers\\Grade 10\\Paper #1.pdf";
    }
    void localFileAddressKeepsNames() {
        QFETCH(QString, path);
        const QString address = WebAddress::localFileAddress(path);
        QVERIFY(address.startsWith("file:///"));
        QVERIFY2(!address.contains('#') && !address.contains('?'), qPrintable(address));
        QString expected = path;
        expected.replace('\\', '/');
        // What the web display makes of the address names the same file again.
        QCOMPARE(WebAddress::toUrl(address).toLocalFile(), expected);
    }
};

QTEST_GUILESS_MAIN(PaperListsTest)
#include "test_paper_lists.moc"
