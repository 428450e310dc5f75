// The Pascal code in the papers' memoranda compiles and, where a paper states the
// result, prints it. Each ```pascal block of a paper source has a small program
// beside this test, "<paper> #<n>.pas", that declares what the fragment uses and
// includes it; every block of that paper is written as "block<k>.inc" beside it.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString papersDir = QStringLiteral(CODALUNE_PAPERS_DIR);
const QString harnessDir = QStringLiteral(CODALUNE_MEMO_HARNESS_DIR);

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList pascalBlocks(const QString& paperSource) {
    static const QRegularExpression block(QStringLiteral("^```pascal\\n(.*?)^```$"),
                                          QRegularExpression::MultilineOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    QStringList blocks;
    for (const QRegularExpressionMatch& match : block.globalMatch(readText(paperSource)))
        blocks << match.captured(1);
    return blocks;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class MemoCodeTest : public QObject {
    Q_OBJECT
private slots:
    void compilesAndPrintsTheStatedResult_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("block");
        QDirIterator papers(papersDir, {QStringLiteral("*.md")}, QDir::Files,
                            QDirIterator::Subdirectories);
        int total = 0;
        while (papers.hasNext()) {
            const QString paper = papers.next();
            const qsizetype count = pascalBlocks(paper).size();
            for (int n = 1; n <= count; ++n, ++total)
                QTest::newRow(
                    qPrintable(QFileInfo(paper).completeBaseName() + " #" + QString::number(n)))
                    << paper << n;
        }
        QVERIFY2(total > 0, "no Pascal code found in the papers");
    }

    void compilesAndPrintsTheStatedResult() {
        QFETCH(QString, paper);
        QFETCH(int, block);
        const QString name = QFileInfo(paper).completeBaseName() + " #" + QString::number(block);
        const QString harness = harnessDir + '/' + name + ".pas";
        QVERIFY2(QFile::exists(harness),
                 qPrintable("no program for this memorandum code: " + harness));
        const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
        QVERIFY2(!fpc.isEmpty(), "fpc not found; scripts/install-deps installs it");

        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QStringList blocks = pascalBlocks(paper);
        for (int k = 0; k < blocks.size(); ++k)
            QVERIFY(writeFile(work.filePath(QStringLiteral("block%1.inc").arg(k + 1)),
                              blocks.at(k).toUtf8()));
        QVERIFY(QFile::copy(harness, work.filePath(QStringLiteral("check.pas"))));
        QVERIFY(QFile::copy(harnessDir + "/MemoStubs.pas",
                            work.filePath(QStringLiteral("MemoStubs.pas"))));

        QProcess compiler;
        compiler.setWorkingDirectory(work.path());
        compiler.setProcessChannelMode(QProcess::MergedChannels);
        compiler.start(fpc, {"-Mdelphi", "-Sew", "-FE.", "-Fi.", "-Fu.", "check.pas"});
        QVERIFY(compiler.waitForFinished(60000));
        QVERIFY2(compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0,
                 qPrintable("does not compile:\n" + QString::fromLocal8Bit(compiler.readAll())));

        QProcess program;
        program.setWorkingDirectory(work.path());
        program.start(work.filePath(QStringLiteral("check")), {});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        const QString expectedFile = harnessDir + '/' + name + ".out";
        if (QFile::exists(expectedFile))
            QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), readText(expectedFile));
    }
};

QTEST_GUILESS_MAIN(MemoCodeTest)
#include "test_memo_code.moc"
