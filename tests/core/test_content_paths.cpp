#include "core/ContentPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class ContentPathsTest : public QObject {
    Q_OBJECT
private slots:
    void rootIsExecutableFolderWithSeparator() {
        const QString root = ContentPaths::contentRoot();
        QVERIFY(root.endsWith(QDir::separator()));
        QCOMPARE(QDir::fromNativeSeparators(root), QCoreApplication::applicationDirPath() + "/");
    }

    void relativePaths_data() {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code example keeps spacing, / becomes &")
            << ContentPaths::codeExampleRelativePath(
                   QStringLiteral("Activate / Deactivate the CS AutoPlay     (VCL)"))
            << QStringLiteral("Code Examples/Activate & Deactivate the CS AutoPlay     (VCL).txt");
        QTest::newRow("rtl snippet")
            << ContentPaths::rtlSnippetRelativePath(QStringLiteral("AnsiPos"))
            << QStringLiteral("/Code Examples/Run Time Library (RTL)/AnsiPos.txt");
        QTest::newRow("rtl output")
            << ContentPaths::rtlOutputRelativePath(QStringLiteral("AnsiPos"))
            << QStringLiteral("/Code Examples/Run Time Library (RTL)/AnsiPos_Output.txt");
        QTest::newRow("rtl description")
            << ContentPaths::rtlDescriptionRelativePath(QStringLiteral("AnsiPos"))
            << QStringLiteral("/Code Examples/Run Time Library (RTL)/AnsiPos_Description.txt");
    }
    void relativePaths() {
        QFETCH(QString, built);
        QFETCH(QString, expected);
        QCOMPARE(built, expected);
    }

#ifndef Q_OS_WIN
    void localPaths_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("local");
        QTest::newRow("backslashes") << QStringLiteral("/r/Test Papers\\Grade 10\\stringgrid.txt")
                                     << QStringLiteral("/r/Test Papers/Grade 10/stringgrid.txt");
        QTest::newRow("doubled separator") << QStringLiteral("/r//Code Examples/x.txt")
                                           << QStringLiteral("/r/Code Examples/x.txt");
        QTest::newRow("slash beside backslash")
            << QStringLiteral("/r\\/Code Examples") << QStringLiteral("/r/Code Examples");
        QTest::newRow("names keep spaces, quotes and !")
            << QStringLiteral("/r/Tutorials/Videos/Let's make it     (VCL)!.html")
            << QStringLiteral("/r/Tutorials/Videos/Let's make it     (VCL)!.html");
    }
    void localPaths() {
        QFETCH(QString, written);
        QFETCH(QString, local);
        QCOMPARE(ContentPaths::toLocalPath(written), local);
    }
#endif

    // A copy of a small program in a folder with spaces, started from another
    // current folder, finds its content beside itself, not in the current folder.
    void rootFollowsExecutableNotCurrentFolder() {
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("Program Files/Coda lune 'x'!"));
        const QString elsewhere = dir.filePath(QStringLiteral("somewhere else"));
        QVERIFY(QDir().mkpath(home));
        QVERIFY(QDir().mkpath(elsewhere));
        const QString source = QCoreApplication::applicationDirPath() + "/print_content_root";
        const QString copy = home + "/print_content_root";
        QVERIFY(QFile::copy(source, copy));

        QProcess process;
        process.setWorkingDirectory(elsewhere);
        process.start(copy, {});
        QVERIFY(process.waitForFinished(30000));
        const QStringList lines =
            QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n');
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines[0], home + "/");
        QCOMPARE(lines[1], home + "/Code Examples/Run Time Library (RTL)/AnsiPos.txt");
    }
};

QTEST_GUILESS_MAIN(ContentPathsTest)
#include "test_content_paths.moc"
