#pragma once

class ClickLabel;
class CodeDisplay;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QWidget;

// The page of one Run Time Library entry, ScrollBox_RTL_Display: name and
// summary bars, the description at left, the snippet and its output at right.
struct RtlEntryPage {
    explicit RtlEntryPage(QScrollArea* box);

    QScrollArea* ScrollBox_RTL_Display;
    ClickLabel* Panel99; // name bar
    QPushButton* BitBtn92;
    ClickLabel* Panel100; // summary bar
    QWidget* Panel95;     // left pane
    ClickLabel* Panel96;
    QPlainTextEdit* Memo_RTL_Description;
    QWidget* Panel93; // right pane
    ClickLabel* Panel94;
    CodeDisplay* SynMemo2;
    // Beyond the design: copies the snippet into the code editor and runs it.
    QPushButton* TryItButton;
    QWidget* Panel97;
    QPlainTextEdit* Memo_RTL_Output;
};
