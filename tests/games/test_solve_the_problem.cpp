#include "core/SolveTheProblem.h"

#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace SolveTheProblem;

Q_DECLARE_METATYPE(SolveTheProblem::Problem)
Q_DECLARE_METATYPE(SolveTheProblem::Task)

namespace {
const QString Twelve(12, QLatin1Char(' '));

Task colourTask(const char* name) {
    return {Problem::Colour, QLatin1String(name), 0, 0};
}
Task positionTask(int x, int y) {
    return {Problem::Position, QString(), x, y};
}
} // namespace

class SolveTheProblemTest : public QObject {
    Q_OBJECT
private slots:
    void judges_data() {
        QTest::addColumn<Task>("task");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("correct");

        const Task green = colourTask("clGreen");
        QTest::newRow("colour: as written") << green << "Form1.Color := clGreen;" << true;
        QTest::newRow("colour: capitals") << green << "FORM1.COLOR:=CLGREEN" << true;
        QTest::newRow("colour: blanks inside the name, two semicolons")
            << green << "form1.color := cl green ;;" << true;
        QTest::newRow("colour: semicolons anywhere") << green << ";Form1;.Color:=;clGreen" << true;
        QTest::newRow("colour: another colour") << green << "Form1.Color := clLime;" << false;
        QTest::newRow("colour: tab is not removed") << green << "Form1.Color :=\tclGreen;" << false;
        QTest::newRow("colour: no-break space is not removed")
            << green << QStringLiteral("Form1.Color :=\u00A0clGreen;") << false;
        QTest::newRow("colour: empty answer") << green << "" << false;
        QTest::newRow("colour: equals sign") << green << "Form1.Color = clGreen" << false;
        QTest::newRow("colour: another form") << green << "Self.Color := clGreen;" << false;
        QTest::newRow("colour: numeric value") << green << "Form1.Color := $008000;" << false;
        QTest::newRow("colour: position answer")
            << green << "Form1.Left := 425; Form1.Top := 623;" << false;
        QTest::newRow("colour: navy, design's line")
            << colourTask("clNavy") << "Form1.Color := clNavy;" << true;
        // Only A to Z are lower-cased: the Kelvin sign is no "k".
        QTest::newRow("colour: Kelvin sign")
            << colourTask("clBlack") << QStringLiteral("Form1.Color := clBlac\u212A;") << false;
        QTest::newRow("colour: black in capitals")
            << colourTask("clBlack") << "FORM1.COLOR := CLBLACK;" << true;

        const Task at = positionTask(425, 623);
        QTest::newRow("position: left and top")
            << at << "Form1.Left := 425; Form1.Top := 623;" << true;
        QTest::newRow("position: position.x and .y")
            << at << "form1.position.x:=425;form1.position.y:=623;" << true;
        QTest::newRow("position: capitals")
            << at << "FORM1.POSITION.X := 425; FORM1.POSITION.Y := 623;" << true;
        QTest::newRow("position: no final semicolon loses the last digit")
            << at << "Form1.Left := 425; Form1.Top := 623" << false;
        QTest::newRow("position: reversed order")
            << at << "Form1.Top := 623; Form1.Left := 425;" << false;
        QTest::newRow("position: two final semicolons")
            << at << "Form1.Left := 425; Form1.Top := 623;;" << false;
        QTest::newRow("position: any final character")
            << at << "Form1.Left := 425; Form1.Top := 623." << true;
        QTest::newRow("position: a final character beyond 16 bits")
            << at << QStringLiteral("Form1.Left := 425; Form1.Top := 623\U0001F600") << true;
        QTest::newRow("position: blanks before the final semicolon")
            << at << "Form1.Left := 425 ; Form1.Top := 623 ; " << true;
        QTest::newRow("position: tab before the final semicolon")
            << at << "Form1.Left := 425; Form1.Top := 623\t;" << false;
        QTest::newRow("position: tab inside")
            << at << "Form1.Left :=\t425; Form1.Top := 623;" << false;
        QTest::newRow("position: forms mixed")
            << at << "Form1.Left := 425; Form1.Position.Y := 623;" << false;
        QTest::newRow("position: no middle semicolon")
            << at << "Form1.Left := 425 Form1.Top := 623;" << false;
        QTest::newRow("position: leading zero")
            << at << "Form1.Left := 0425; Form1.Top := 623;" << false;
        QTest::newRow("position: other values")
            << at << "Form1.Left := 623; Form1.Top := 425;" << false;
        QTest::newRow("position: empty answer") << at << "" << false;
        QTest::newRow("position: one character") << at << ";" << false;
        QTest::newRow("position: colour answer") << at << "Form1.Color := clGreen;" << false;
        QTest::newRow("position: range ends")
            << positionTask(0, 1279) << "Form1.Left := 0; Form1.Top := 1279;" << true;

        QTest::newRow("no problem") << Task{} << "Form1.Color := ;" << false;
        QTest::newRow("no problem, empty") << Task{} << "" << false;
    }
    void judges() {
        QFETCH(Task, task);
        QFETCH(QString, answer);
        QFETCH(bool, correct);
        QCOMPARE(isCorrect(answer, task), correct);
    }

    void problemFromCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Problem>("problem");
        QTest::newRow("colour") << Twelve + "Change form color" << Problem::Colour;
        QTest::newRow("position") << Twelve + "Change form's Y and X coordinates"
                                  << Problem::Position;
        QTest::newRow("no leading spaces") << "Change form color" << Problem::None;
        QTest::newRow("eleven spaces") << QString(11, ' ') + "Change form color" << Problem::None;
        QTest::newRow("thirteen spaces") << QString(13, ' ') + "Change form color" << Problem::None;
        QTest::newRow("trailing space") << Twelve + "Change form color " << Problem::None;
        QTest::newRow("other capitals") << Twelve + "Change Form Color" << Problem::None;
        QTest::newRow("empty") << "" << Problem::None;
    }
    void problemFromCaption() {
        QFETCH(QString, caption);
        QFETCH(Problem, problem);
        QCOMPARE(problemOf(caption), problem);
    }

    void problemCaptionIsTwelveSpacesAndTheEntry() {
        QCOMPARE(problemCaption("Change form color"), Twelve + "Change form color");
    }

    void taskTexts() {
        QCOMPARE(taskText(colourTask("clNavy")),
                 QStringLiteral("You should change the form (Form_Home) color to \"clNavy\""));
        QCOMPARE(taskText(positionTask(425, 623)),
                 QStringLiteral(
                     "You should change the form's (Form_Home) X and Y coordinates to (425;623)"));
        QCOMPARE(taskText(Task{}), QString());
    }

    // The design's table: name, $BBGGRR value and its red, green, blue reading.
    void colourTable() {
        const struct {
            const char* name;
            quint32 value;
            int red, green, blue;
        } expected[] = {{"clBlack", 0x000000, 0, 0, 0},
                        {"clMaroon", 0x000080, 128, 0, 0},
                        {"clGreen", 0x008000, 0, 128, 0},
                        {"clOlive", 0x008080, 128, 128, 0},
                        {"clNavy", 0x800000, 0, 0, 128}};
        QCOMPARE(colours.size(), std::size(expected));
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const quint32 bgr = colours[i].bgr;
            QCOMPARE(QLatin1String(colours[i].name), QLatin1String(expected[i].name));
            QCOMPARE(bgr, expected[i].value);
            QCOMPARE(int(bgr & 0xFF), expected[i].red);
            QCOMPARE(int((bgr >> 8) & 0xFF), expected[i].green);
            QCOMPARE(int(bgr >> 16), expected[i].blue);
        }
    }

    void examples() {
        QCOMPARE(exampleAnswer(Problem::Colour), QStringLiteral("Form1.Color := clYellow;"));
        QCOMPARE(exampleAnswer(Problem::Position),
                 QStringLiteral("Form1.left := 425; Form1.Top := 623;"));
        QCOMPARE(exampleAnswer(Problem::None), QString());
    }

    // Every value of each range is drawn, each about equally often.
    void drawsAreUniformOverTheirRanges() {
        ProblemGenerator generator(20261216);
        std::vector<int> colourCounts(5);
        const int colourDraws = 50000;
        for (int i = 0; i < colourDraws; ++i) {
            const int index = generator.colourIndex();
            QVERIFY(index >= 0 && index <= 4);
            ++colourCounts[std::size_t(index)];
        }
        for (int count : colourCounts)
            QVERIFY2(std::abs(count - colourDraws / 5) < colourDraws / 50,
                     qPrintable(QString::number(count)));

        std::vector<int> coordinateCounts(1280);
        const int coordinateDraws = 1280 * 200;
        for (int i = 0; i < coordinateDraws; ++i) {
            const int value = generator.coordinate();
            QVERIFY(value >= 0 && value <= 1279);
            ++coordinateCounts[std::size_t(value)];
        }
        const auto [least, most] =
            std::minmax_element(coordinateCounts.begin(), coordinateCounts.end());
        QVERIFY2(*least > 120 && *most < 280,
                 qPrintable(QStringLiteral("%1..%2").arg(*least).arg(*most)));
    }

    // Two runs of the application draw different problems.
    void runsDiffer() {
        QStringList draws;
        for (int run = 0; run < 2; ++run) {
            QProcess process;
            process.start(QCoreApplication::applicationDirPath() + "/print_problem_draws");
            QVERIFY(process.waitForFinished(10000));
            QCOMPARE(process.exitCode(), 0);
            draws << QString::fromLatin1(process.readAllStandardOutput()).trimmed();
            QVERIFY(!draws.last().isEmpty());
        }
        QVERIFY2(draws[0] != draws[1], qPrintable(draws[0]));
    }
};

QTEST_GUILESS_MAIN(SolveTheProblemTest)
#include "test_solve_the_problem.moc"
