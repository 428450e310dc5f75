#include "core/SolveTheProblem.h"

#include <QRandomGenerator>

namespace SolveTheProblem {

namespace {

const QString Indent(12, QLatin1Char(' '));

// Only A to Z are lower-cased: other letters (a Kelvin sign, a dotted I)
// stay as typed.
QString lowerAsciiLetters(QString text) {
    for (QChar& c : text)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return text;
}

// Removes the last character, a surrogate pair counting as one.
void removeLastCharacter(QString& text) {
    const qsizetype n = text.size();
    const bool pair = n >= 2 && text[n - 1].isLowSurrogate() && text[n - 2].isHighSurrogate();
    text.chop(pair ? 2 : 1);
}

} // namespace

QString problemCaption(const QString& entryCaption) {
    return Indent + entryCaption;
}

Problem problemOf(const QString& caption) {
    if (caption == problemCaption(ColourEntry))
        return Problem::Colour;
    if (caption == problemCaption(PositionEntry))
        return Problem::Position;
    return Problem::None;
}

QString taskText(const Task& task) {
    switch (task.problem) {
    case Problem::Colour:
        return QStringLiteral("You should change the form (Form_Home) color to \"%1\"")
            .arg(task.colourName);
    case Problem::Position:
        return QStringLiteral("You should change the form's (Form_Home) X and Y coordinates to "
                              "(%1;%2)")
            .arg(task.x)
            .arg(task.y);
    case Problem::None:
        break;
    }
    return {};
}

bool isCorrect(const QString& answer, const Task& task) {
    // Only the blank itself goes: tabs and other white space stay.
    QString t = lowerAsciiLetters(answer);
    t.remove(QLatin1Char(' '));
    switch (task.problem) {
    case Problem::Colour:
        t.remove(QLatin1Char(';'));
        return t == QLatin1String("form1.color:=") + lowerAsciiLetters(task.colourName);
    case Problem::Position: {
        // The last character stands for the closing semicolon, whatever it is.
        removeLastCharacter(t);
        const QString x = QString::number(task.x);
        const QString y = QString::number(task.y);
        return t == QLatin1String("form1.left:=") + x + QLatin1String(";form1.top:=") + y ||
               t == QLatin1String("form1.position.x:=") + x + QLatin1String(";form1.position.y:=") +
                        y;
    }
    case Problem::None:
        break;
    }
    return false;
}

QString exampleAnswer(Problem problem) {
    switch (problem) {
    case Problem::Colour:
        return QStringLiteral("Form1.Color := clYellow;");
    case Problem::Position:
        return QStringLiteral("Form1.left := 425; Form1.Top := 623;");
    case Problem::None:
        break;
    }
    return {};
}

ProblemGenerator& ProblemGenerator::perRun() {
    static ProblemGenerator generator(QRandomGenerator::system()->generate());
    return generator;
}

} // namespace SolveTheProblem
