#pragma once

#include <QObject>

class ClickLabel;
class Host;
class QWidget;
class TForm9;

// The left menu's Programming Games tabs: "Quizzes", which offers nothing
// yet, and "Solve the problem", whose two entries set up a new problem in
// the game window and show it.
class ProgrammingGames : public QObject {
    Q_OBJECT
public:
    explicit ProgrammingGames(Host& home);

    void Label147Click(); // "Change form color"
    void Label148Click(); // "Change form's Y and X coordinates"

    // Controls, by their design names.
    QWidget* TabSheet15 = nullptr;
    QWidget* TabSheet18 = nullptr;
    ClickLabel* Panel11 = nullptr;
    QWidget* Panel12 = nullptr;
    ClickLabel* Label147 = nullptr;
    ClickLabel* Label148 = nullptr;

private:
    // Steps both entries share; returns the window ready for the task text.
    TForm9& startProblem(const ClickLabel* entry);

    Host& home_;
};
