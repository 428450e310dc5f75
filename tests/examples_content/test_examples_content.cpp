#include "core/CodeExampleCatalogue.h"
#include "core/ContentPaths.h"
#include "core/TextDecoding.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The code example catalogue and the example files delivered beside it.
class ExamplesContentTest : public QObject {
    Q_OBJECT
private slots:
    void entriesAreNumberedInOrder() {
        const QList<CodeExampleEntry>& entries = CodeExampleCatalogue::entries();
        QCOMPARE(entries.size(), 72);
        for (int i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries[i].number, i + 1);
            QCOMPARE(&CodeExampleCatalogue::entry(i + 1), &entries[i]);
        }
    }

    // Five blanks before "(VCL)" everywhere but entry 44, which has four.
    void titlesEndInBlanksAndVcl() {
        for (const CodeExampleEntry& e : CodeExampleCatalogue::entries()) {
            const int blanks = e.number == 44 ? 4 : 5;
            const QString tail = QString(blanks, QLatin1Char(' ')) + "(VCL)";
            QVERIFY2(e.title.endsWith(tail), qPrintable(e.title));
            QVERIFY2(e.title.at(e.title.size() - tail.size() - 1) != QLatin1Char(' '),
                     qPrintable(e.title));
        }
    }

    void actionsAndEnabledState() {
        int examples = 0;
        for (const CodeExampleEntry& e : CodeExampleCatalogue::entries()) {
            QCOMPARE(e.enabled, e.number != 10);
            switch (e.number) {
            case 1:
                QCOMPARE(e.action, CodeExampleAction::ShellDemoPage);
                break;
            case 2:
                QCOMPARE(e.action, CodeExampleAction::TaskbarDemoPage);
                break;
            case 10:
                QCOMPARE(e.action, CodeExampleAction::Nothing);
                break;
            default:
                QCOMPARE(e.action, CodeExampleAction::OpenExample);
                ++examples;
            }
        }
        QCOMPARE(examples, 69);
    }

    // Entries a case-insensitive title search finds: checks the titles
    // against facts known independently of the table.
    void titlesContaining_data() {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QList<int>>("numbers");
        QList<int> access;
        for (int n = 22; n <= 38; ++n)
            access.append(n);
        QTest::newRow("access") << "ACCESS" << access;
        QTest::newRow("tabbed") << "tabbed" << QList<int>{67, 69};
        QTest::newRow("slash") << "/" << QList<int>{1, 2, 30, 34, 39, 40, 41, 44, 46, 61};
        QTest::newRow("zzz") << "zzz" << QList<int>{};
    }
    void titlesContaining() {
        QFETCH(QString, needle);
        QFETCH(QList<int>, numbers);
        QList<int> found;
        for (const CodeExampleEntry& e : CodeExampleCatalogue::entries()) {
            if (e.title.contains(needle, Qt::CaseInsensitive))
                found.append(e.number);
        }
        QCOMPARE(found, numbers);
    }

    void exampleFilePaths_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("path");
        QTest::newRow("30") << 30
                            << "Code Examples/Access current row & column of a TMemo     (VCL).txt";
        QTest::newRow("44") << 44
                            << "Code Examples/Activate copy & paste, DragDrop in a TWebBrowser    "
                               "(VCL).txt";
        QTest::newRow("61")
            << 61 << "Code Examples/Add a some forms in Taskbar&Task Manager     (VCL).txt";
    }
    void exampleFilePaths() {
        QFETCH(int, number);
        QFETCH(QString, path);
        QCOMPARE(ContentPaths::codeExampleRelativePath(CodeExampleCatalogue::entry(number).title),
                 path);
    }

    void menuPagesCoverEveryEntryOnce() {
        const QList<CodeExampleMenuPage>& pages = CodeExampleCatalogue::menuPages();
        QStringList panels;
        QSet<int> seen;
        for (const CodeExampleMenuPage& page : pages) {
            panels.append(page.panelName);
            QCOMPARE(page.entries.size(), 9);
            for (const CodeExampleMenuEntry& e : page.entries) {
                QVERIFY(e.number >= 1 && e.number <= 72);
                QVERIFY2(!seen.contains(e.number), qPrintable(QString::number(e.number)));
                seen.insert(e.number);
            }
        }
        QCOMPARE(panels, QStringList({"Panel14", "Panel22", "Panel27", "Panel28", "Panel30",
                                      "Panel35", "Panel13", "Panel20"}));
        QCOMPARE(seen.size(), 72);
        QCOMPARE(pages[1].entries[0].number, 10);
        QCOMPARE(pages[2].entries[8].number, 34);
    }

    // The menu shows the full-list titles, except the CD AutoPlay row.
    void menuTitles() {
        const QString cd = "Activate / Deactivate the CD AutoPlay     (VCL)";
        for (const CodeExampleMenuPage& page : CodeExampleCatalogue::menuPages()) {
            for (const CodeExampleMenuEntry& e : page.entries) {
                const QString expected =
                    e.number == 39 ? cd : CodeExampleCatalogue::entry(e.number).title;
                QCOMPARE(e.title, expected);
            }
        }
        QCOMPARE(CodeExampleCatalogue::menuPages()[4].entries[2].title, cd);
    }

    void distinctFileTitles() {
        const QStringList titles = CodeExampleCatalogue::exampleFileTitles();
        QCOMPARE(titles.size(), 69);
        QCOMPARE(QSet<QString>(titles.begin(), titles.end()).size(), 69);
        QVERIFY(titles.contains("Activate / Deactivate the CD AutoPlay     (VCL)"));
        QVERIFY(titles.contains("Activate / Deactivate the CS AutoPlay     (VCL)"));
        QVERIFY(!titles.contains(CodeExampleCatalogue::entry(1).title));
        QVERIFY(!titles.contains(CodeExampleCatalogue::entry(10).title));
    }

    // Every example file: three header lines, then a whole Pascal unit or
    // program (notes may follow its closing "end."). Files without a byte-order mark are read in
    // the ANSI code page, so they must stay ASCII to read the same everywhere.
    void exampleFile_data() {
        QTest::addColumn<QString>("title");
        for (const QString& title : CodeExampleCatalogue::exampleFileTitles())
            QTest::newRow(qPrintable(title)) << title;
    }
    void exampleFile() {
        QFETCH(QString, title);
        const QString path =
            ContentPaths::contentFile(ContentPaths::codeExampleRelativePath(title));
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        const DecodedText decoded = decodeText(bytes);
        if (decoded.encoding == TextEncoding::Ansi) {
            for (char c : bytes)
                QVERIFY2(static_cast<unsigned char>(c) < 0x80, "non-ASCII byte without a BOM");
        }

        const QStringList lines = decoded.text.split(QLatin1Char('\n'));
        QVERIFY(lines.size() > 4);
        QVERIFY(!lines[0].trimmed().isEmpty());
        static const QRegularExpression email(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
        QVERIFY2(email.match(lines[1]).hasMatch(), qPrintable(lines[1]));
        QVERIFY2(lines[2].startsWith(QLatin1String("http")), qPrintable(lines[2]));

        const QString code = lines.mid(3).join(QLatin1Char('\n')).trimmed();
        static const QRegularExpression opening(QStringLiteral("^(unit|program)\\s+[\\w.]+;"),
                                                QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::MultilineOption);
        QVERIFY2(opening.match(code).hasMatch(), "no unit or program heading");
        static const QRegularExpression closing(QStringLiteral("^end\\.\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::MultilineOption);
        QVERIFY2(closing.match(code).hasMatch(), "no closing \"end.\" line");
    }
};

QTEST_GUILESS_MAIN(ExamplesContentTest)
#include "test_examples_content.moc"
