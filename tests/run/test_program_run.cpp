#include "core/CompilerMessages.h"
#include "core/OutputJudging.h"
#include "core/PaperSamples.h"
#include "core/ProgramRun.h"
#include "support/Processes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using CompilerMessages::Kind;
using OutputJudging::Verdict;

namespace {

// Everything a run reported, in order.
struct Record {
    QList<CompilerMessages::Message> messages;
    bool windowsOnly = false;
    bool compiled = false;
    QString output;
    bool cut = false;
    QList<ProgramRun::ProgramEnd> ends;
    QList<OutputJudging::Result> verdicts;
    bool finished = false;
    bool stopped = false;

    explicit Record(ProgramRun& run) {
        QObject::connect(&run, &ProgramRun::compilerMessage, &run,
                         [this](const CompilerMessages::Message& m) { messages.append(m); });
        QObject::connect(&run, &ProgramRun::windowsOnly, &run, [this] { windowsOnly = true; });
        QObject::connect(&run, &ProgramRun::compiled, &run, [this](bool ok) { compiled = ok; });
        QObject::connect(&run, &ProgramRun::output, &run,
                         [this](const QString& text) { output += text; });
        QObject::connect(&run, &ProgramRun::outputCut, &run, [this] { cut = true; });
        QObject::connect(&run, &ProgramRun::programFinished, &run,
                         [this](const ProgramRun::ProgramEnd& end) { ends.append(end); });
        QObject::connect(&run, &ProgramRun::sampleJudged, &run,
                         [this](int index, const OutputJudging::Result& result) {
                             QCOMPARE(index, verdicts.size());
                             verdicts.append(result);
                         });
        QObject::connect(&run, &ProgramRun::finished, &run, [this](bool wasStopped) {
            finished = true;
            stopped = wasStopped;
        });
    }
    bool wait(int ms = 30000) {
        return QTest::qWaitFor([this] { return finished; }, ms);
    }
};

const QString endless = QStringLiteral("program Forever;\n"
                                       "{$mode delphi}\n"
                                       "uses BaseUnix;\n"
                                       "begin\n"
                                       "  WriteLn('going');\n"
                                       "  Flush(Output);\n"
                                       "  // a child of its own, which must end with it\n"
                                       "  fpFork;\n"
                                       "  while True do ;\n"
                                       "end.\n");

} // namespace

class ProgramRunTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(!ProgramRun::compilerPath().isEmpty(), "fpc is needed"); }

    void compilerLinesAreParsed_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("isMessage");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("error") << "program.pas(4,3) Error: Identifier not found \"y\"" << true
                               << int(Kind::Error) << 4 << 3 << "Identifier not found \"y\"";
        QTest::newRow("warning") << "program.pas(12,17) Warning: Variable \"x\" does not seem"
                                 << true << int(Kind::Warning) << 12 << 17
                                 << "Variable \"x\" does not seem";
        QTest::newRow("line only")
            << "program.pas(7) Fatal: There were 1 errors compiling module" << true
            << int(Kind::Fatal) << 7 << 0 << "There were 1 errors compiling module";
        QTest::newRow("no place") << "Error: Util as not found" << true << int(Kind::Error) << 0
                                  << 0 << "Util as not found";
        QTest::newRow("banner") << "Free Pascal Compiler version 3.2.2" << false << 0 << 0 << 0
                                << "";
        QTest::newRow("progress") << "Compiling program.pas" << false << 0 << 0 << 0 << "";
        QTest::newRow("aborted") << "Fatal: Compilation aborted" << false << 0 << 0 << 0 << "";
        QTest::newRow("exit code")
            << "Error: ppcx64 returned an error exitcode" << false << 0 << 0 << 0 << "";
    }
    void compilerLinesAreParsed() {
        QFETCH(QString, line);
        QFETCH(bool, isMessage);
        CompilerMessages::Message message;
        QCOMPARE(CompilerMessages::parseLine(line, message), isMessage);
        if (!isMessage)
            return;
        QTEST(int(message.kind), "kind");
        QTEST(message.line, "row");
        QTEST(message.column, "column");
        QTEST(message.text, "text");
    }

    void outputsCompareAsJudgesDo_data() {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("shownExpected");
        QTest::addColumn<QString>("shownActual");
        QTest::newRow("same") << "19\n"
                              << "19\n"
                              << 0 << ""
                              << "";
        QTest::newRow("final line end") << "19\n"
                                        << "19" << 0 << ""
                                        << "";
        QTest::newRow("trailing spaces") << "3 2\n"
                                         << "3 2   \n"
                                         << 0 << ""
                                         << "";
        QTest::newRow("CR LF") << "a\nb\n"
                               << "a\r\nb\r\n"
                               << 0 << ""
                               << "";
        QTest::newRow("leading space counts") << "19\n"
                                              << " 19\n"
                                              << 1 << "\"19\""
                                              << "\" 19\"";
        QTest::newRow("second line") << "1\n2\n3\n"
                                     << "1\n4\n3\n"
                                     << 2 << "\"2\""
                                     << "\"4\"";
        QTest::newRow("short") << "1\n2\n"
                               << "1\n"
                               << 2 << "\"2\""
                               << "(no more lines)";
        QTest::newRow("long") << "1\n"
                              << "1\n2\n"
                              << 2 << "(no more lines)"
                              << "\"2\"";
        QTest::newRow("extra empty line") << "1\n"
                                          << "1\n\n"
                                          << 2 << "(no more lines)"
                                          << "\"\"";
        QTest::newRow("nothing printed") << "0\n"
                                         << "" << 1 << "\"0\""
                                         << "(no more lines)";
    }
    void outputsCompareAsJudgesDo() {
        QFETCH(QString, expected);
        QFETCH(QString, actual);
        const OutputJudging::Difference difference = OutputJudging::compare(expected, actual);
        QTEST(difference.line, "line");
        if (difference.line) {
            QTEST(OutputJudging::shownLine(difference.expected, difference.expectedEnded),
                  "shownExpected");
            QTEST(OutputJudging::shownLine(difference.actual, difference.actualEnded),
                  "shownActual");
        }
    }

    void compileErrorGivesLineAndColumn() {
        ProgramRun run;
        Record record(run);
        QVERIFY(run.startRun(QStringLiteral("program Broken;\n"
                                            "begin\n"
                                            "  WriteLn('a');\n"
                                            "  Total := 3;\n"
                                            "end.\n"),
                             QByteArray(), 5000));
        QVERIFY(record.wait());
        QVERIFY(!record.compiled);
        QVERIFY(record.ends.isEmpty());
        QVERIFY(!record.messages.isEmpty());
        const CompilerMessages::Message& first = record.messages.first();
        QCOMPARE(int(first.kind), int(Kind::Error));
        QCOMPARE(first.line, 4);
        QCOMPARE(first.column, 3);
        QVERIFY(first.text.contains(QLatin1String("Total")));
        QVERIFY(!record.windowsOnly);
    }

    void windowsProgramIsNamedAsSuch() {
        ProgramRun run;
        Record record(run);
        QVERIFY(run.startRun(QStringLiteral("program Win;\nuses Windows, Forms;\nbegin\n"
                                            "  MessageBox(0, 'Hi', 'Hi', 0);\nend.\n"),
                             QByteArray(), 5000));
        QVERIFY(record.wait());
        QVERIFY(!record.compiled);
        QVERIFY(record.windowsOnly);
    }

    void programReadsItsInput() {
        ProgramRun run;
        Record record(run);
        QVERIFY(run.startRun(QStringLiteral("program Greet;\n"
                                            "var Name: string; A, B: Integer;\n"
                                            "begin\n"
                                            "  ReadLn(Name);\n"
                                            "  ReadLn(A, B);\n"
                                            "  WriteLn('Hello, ', Name, '! ', A + B);\n"
                                            "end.\n"),
                             "Thandi\n40 2\n", 5000));
        QVERIFY(record.wait());
        QVERIFY(record.compiled);
        QCOMPARE(record.output, QStringLiteral("Hello, Thandi! 42\n"));
        QCOMPARE(record.ends.size(), 1);
        QCOMPARE(record.ends[0].exitCode, 0);
        QVERIFY(!record.ends[0].timedOut);
        QVERIFY(!record.stopped);
    }

    void neverEndingProgramStopsAtTheLimit() {
        ProgramRun run;
        Record record(run);
        QVERIFY(run.startRun(endless, QByteArray(), 1500));
        QVERIFY(
            QTest::qWaitFor([&] { return record.output.contains(QLatin1String("going")); }, 20000));
        const QString folder = QFileInfo(run.folder()).canonicalFilePath();
        QTRY_COMPARE_WITH_TIMEOUT(processesIn(folder).size(), 2, 5000); // the program and its child
        QVERIFY(record.wait());
        QCOMPARE(record.ends.size(), 1);
        QVERIFY(record.ends[0].timedOut);
        QVERIFY(record.ends[0].elapsedMs >= 1500);
        QVERIFY(record.ends[0].elapsedMs < 5000);
        QTRY_VERIFY_WITH_TIMEOUT(processesIn(folder).isEmpty(),
                                 1000); // SIGKILL lands at once, the exit takes a moment
        QVERIFY(!QFileInfo::exists(folder));
    }

    void neverEndingProgramStopsOnStop() {
        ProgramRun run;
        Record record(run);
        QVERIFY(run.startRun(endless, QByteArray(), 60000));
        QVERIFY(
            QTest::qWaitFor([&] { return record.output.contains(QLatin1String("going")); }, 20000));
        const QString folder = QFileInfo(run.folder()).canonicalFilePath();
        QTRY_COMPARE_WITH_TIMEOUT(processesIn(folder).size(), 2, 5000);
        QElapsedTimer clock;
        clock.start();
        run.stop();
        QVERIFY(record.wait(5000));
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(record.stopped);
        QVERIFY(record.ends[0].stopped);
        QVERIFY(!record.ends[0].timedOut);
        QTRY_VERIFY_WITH_TIMEOUT(processesIn(folder).isEmpty(),
                                 1000); // SIGKILL lands at once, the exit takes a moment
        QVERIFY(!QFileInfo::exists(folder));
    }

    void destroyingTheRunEndsTheProgram() {
        QString folder;
        {
            ProgramRun run;
            Record record(run);
            QVERIFY(run.startRun(endless, QByteArray(), 60000));
            QVERIFY(QTest::qWaitFor([&] { return record.output.contains(QLatin1String("going")); },
                                    20000));
            folder = QFileInfo(run.folder()).canonicalFilePath();
            QTRY_COMPARE_WITH_TIMEOUT(processesIn(folder).size(), 2, 5000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(processesIn(folder).isEmpty(), 2000);
        QVERIFY(!QFileInfo::exists(folder));
    }

    void floodIsCutAtTheLimit() {
        ProgramRun run;
        Record record(run);
        QVERIFY(run.startRun(QStringLiteral("program Flood;\nbegin\n  while True do\n"
                                            "    WriteLn('0123456789012345678901234567890');\n"
                                            "end.\n"),
                             QByteArray(), 20000));
        QVERIFY(record.wait());
        QVERIFY(record.cut);
        QCOMPARE(record.output.toUtf8().size(), 1024 * 1024);
        QVERIFY(record.output.startsWith(QLatin1String("0123456789012345678901234567890\n")));
        QVERIFY(record.ends[0].outputCut);
        QVERIFY(!record.ends[0].timedOut); // ended at the cut, not after 20 s
    }

    void judgeGivesEveryVerdict() {
        // A fixture problem in the papers' own form.
        const QString paper = QStringLiteral(
            "### Problem 1: Doubling (10 marks)\n\n"
            "**Sample input 1**\n\n```text\n2\n```\n\n**Sample output 1**\n\n```text\n4\n```\n\n"
            "**Sample input 2**\n\n```text\n3\n```\n\n**Sample output 2**\n\n```text\n7\n```\n\n"
            "**Sample input 3**\n\n```text\n0\n```\n\n**Sample output 3**\n\n```text\n0\n```\n\n"
            "**Sample input 4**\n\n```text\n-1\n```\n\n**Sample output 4**\n\n```text\n1\n```\n");
        const QList<PaperSamples::Problem> problems = PaperSamples::readProblems(paper);
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems[0].samples.size(), 4);
        const QString solution = QStringLiteral("program Doubling;\n"
                                                "var N, Zero: Integer;\n"
                                                "begin\n"
                                                "  ReadLn(N);\n"
                                                "  WriteLn(ErrOutput, 'thinking');\n"
                                                "  Zero := 0;\n"
                                                "  if N = 0 then\n"
                                                "    while True do ;\n"
                                                "  if N < 0 then\n"
                                                "    N := N div Zero;\n"
                                                "  WriteLn(N * 2, '  ');\n"
                                                "end.\n");
        ProgramRun run;
        Record record(run);
        QVERIFY(run.startJudge(solution, problems[0].samples, 1000));
        QVERIFY(record.wait());
        QCOMPARE(record.verdicts.size(), 4);
        QCOMPARE(OutputJudging::verdictText(record.verdicts[0]), QStringLiteral("Passed"));
        QCOMPARE(OutputJudging::verdictText(record.verdicts[1]), QStringLiteral("Wrong answer"));
        QCOMPARE(record.verdicts[1].difference.line, 1);
        QCOMPARE(record.verdicts[1].difference.expected, QStringLiteral("7"));
        QCOMPARE(record.verdicts[1].difference.actual, QStringLiteral("6"));
        QCOMPARE(OutputJudging::verdictText(record.verdicts[2]), QStringLiteral("Time limit"));
        // Free Pascal's run-time error 200 is a division by zero.
        QCOMPARE(OutputJudging::verdictText(record.verdicts[3]),
                 QStringLiteral("Runtime error (exit code 200)"));
    }

    void judgeOfABrokenProgram() {
        PaperSamples::Sample sample{QStringLiteral("1\n"), QStringLiteral("1\n")};
        ProgramRun run;
        Record record(run);
        QVERIFY(run.startJudge(QStringLiteral("program Broken;\nbegin\n  x := ;\nend.\n"),
                               {sample, sample}, 1000));
        QVERIFY(record.wait());
        QCOMPARE(record.verdicts.size(), 2);
        for (const OutputJudging::Result& verdict : record.verdicts)
            QCOMPARE(OutputJudging::verdictText(verdict), QStringLiteral("Compile error"));
    }

    void withoutTheCompiler() {
        QTemporaryDir empty;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(empty.path()));
        const QString found = ProgramRun::compilerPath();
        ProgramRun run;
        const bool started = run.startRun(QStringLiteral("begin end."), QByteArray(), 1000);
        qputenv("PATH", path);
        QVERIFY(found.isEmpty());
        QVERIFY(!started);
        QVERIFY(!run.isRunning());
        QVERIFY(ProgramRun::compilerMissingText().contains(QLatin1String("fp-compiler")));
    }
};

QTEST_GUILESS_MAIN(ProgramRunTest)
#include "test_program_run.moc"
