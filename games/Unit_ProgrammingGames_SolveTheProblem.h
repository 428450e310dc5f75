#pragma once

#include "widgets/SideWindow.h"

class ClickLabel;
class Host;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The "Solve the problem" game window: the task of the current problem, the
// answer line with "Submit", and a mock window "Form1" whose client area a
// correct colour answer paints. Which problem is current is decided by the
// caption of ProblemName alone.
class TForm9 : public SideWindow {
    Q_OBJECT
public:
    // The main window shares the colour problem's index (DummyInt).
    explicit TForm9(Host& home);

    void Button1Click(); // "Submit": judges Edit1 against the current problem
    void BitBtn1Click(); // the question mark: the example of the answer's form

    // The current problem's values.
    QString DummyStr1; // colour problem: the target colour's name
    int DummyInt1 = 0; // position problem: the target X (Left)
    int DummyInt2 = 0; // position problem: the target Y (Top)

    // Controls, by their design names.
    ClickLabel* Panel10 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    ClickLabel* Panel1 = nullptr;
    ClickLabel* ProblemName = nullptr;
    QPlainTextEdit* ProblemDescription = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QWidget* Panel4 = nullptr;
    ClickLabel* Image1 = nullptr;
    ClickLabel* FormCaption = nullptr;
    QWidget* Panel5 = nullptr;
    QWidget* Panel6 = nullptr;
    QWidget* Panel7 = nullptr;
    QWidget* FormColor = nullptr;

private:
    void buildHeader();
    void buildAnswerLine();
    void buildMockWindow();

    Host& home_;
};
