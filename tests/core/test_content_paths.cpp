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
    // current folder, finds its content beside itself when it is there (the
    // build folder), else in ../share/codalune (an installed tree), never in
    // the current folder.
    void rootFollowsExecutableNotCurrentFolder_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expectedRoot");
        const QString bin = QStringLiteral("Program Files/Coda lune 'x'!/bin");
        const QString share = QStringLiteral("Program Files/Coda lune 'x'!/share/codalune");
        QTest::newRow("no content anywhere: beside the executable") << QStringList{} << bin;
        QTest::newRow("content beside the executable")
            << QStringList{bin + "/Code Examples", share + "/Code Examples"} << bin;
        QTest::newRow("installed: ../share/codalune")
            << QStringList{share + "/Code Examples", "somewhere else/Code Examples"} << share;
    }
    void rootFollowsExecutableNotCurrentFolder() {
        QFETCH(QStringList, folders);
        QFETCH(QString, expectedRoot);
        QTemporaryDir dir;
        const QString bin = dir.filePath(QStringLiteral("Program Files/Coda lune 'x'!/bin"));
        const QString elsewhere = dir.filePath(QStringLiteral("somewhere else"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QDir().mkpath(elsewhere));
        for (const QString& folder : folders)
            QVERIFY(QDir().mkpath(dir.filePath(folder)));
        const QString source = QCoreApplication::applicationDirPath() + "/print_content_root";
        const QString copy = bin + "/print_content_root";
        QVERIFY(QFile::copy(source, copy));

        QProcess process;
        process.setWorkingDirectory(elsewhere);
        process.start(copy, {});
        QVERIFY(process.waitForFinished(30000));
        const QStringList lines =
            QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n');
        QVERIFY(lines.size() >= 2);
        const QString root = dir.filePath(expectedRoot);
        QCOMPARE(lines[0], root + "/");
        QCOMPARE(lines[1], root + "/Code Examples/Run Time Library (RTL)/AnsiPos.txt");
    }
};

QTEST_GUILESS_MAIN(ContentPathsTest)
#include "test_content_paths.moc"
