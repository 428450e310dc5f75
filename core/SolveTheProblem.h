#pragma once

#include <QString>

#include <array>
#include <random>

// The "Solve the problem" game: its two problems, their task texts and the
// judging of a typed one-line answer. Judging is a text comparison after a
// fixed normalisation; nothing is compiled or run.
namespace SolveTheProblem {

enum class Problem { None, Colour, Position };

// The captions of the two entries that start the problems.
inline const QString ColourEntry = QStringLiteral("Change form color");
inline const QString PositionEntry = QStringLiteral("Change form's Y and X coordinates");

// The game window's problem caption: twelve spaces, then the entry's caption.
QString problemCaption(const QString& entryCaption);
// Which problem a problem caption names: the whole caption, leading spaces
// included, must match; anything else is no problem.
Problem problemOf(const QString& caption);

struct Colour {
    const char* name; // as written in the task and expected in the answer
    quint32 bgr;      // painted into the mock client area
};
inline constexpr std::array<Colour, 5> colours = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
}};

inline constexpr int CoordinateCount = 1280; // coordinates run from 0 to 1279

// The values of the current problem.
struct Task {
    Problem problem = Problem::None;
    QString colourName; // colour problem
    int x = 0;          // position problem: the value for Left
    int y = 0;          // position problem: the value for Top
};

// The task text shown to the user; empty for no problem.
QString taskText(const Task& task);

// Whether the answer solves the task. A pure function of its arguments;
// no problem is never solved.
bool isCorrect(const QString& answer, const Task& task);

// The fixed example of an answer's form; empty for no problem.
QString exampleAnswer(Problem problem);

// Uniform choices of a problem's values.
class ProblemGenerator {
public:
    explicit ProblemGenerator(quint32 seed) : engine_(seed) {}
    // The application's generator, seeded once per run from the system's
    // entropy, so runs differ.
    static ProblemGenerator& perRun();

    int colourIndex() { return draw(int(colours.size())); }
    int coordinate() { return draw(CoordinateCount); }

private:
    int draw(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine_); }
    std::mt19937 engine_;
};

} // namespace SolveTheProblem
