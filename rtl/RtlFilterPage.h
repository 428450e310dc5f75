#pragma once

#include <QList>

class ClickLabel;
class QPushButton;
class QScrollArea;
class QWidget;

// The Run Time Library filter page ScrollBox_RTL1, built into the scroll box
// the left menu made for it: letter buttons, category buttons and the two
// hidden groups. The page's owner connects the buttons.
struct RtlFilterPage {
    explicit RtlFilterPage(QScrollArea* box);

    // The width rules: functionality, unit and category columns, letter buttons.
    void applyWidthRules();

    QScrollArea* ScrollBox_RTL1;
    ClickLabel* Panel77; // caption bar, made with the scroll box
    QWidget* By_first_letter;
    ClickLabel* Panel72;
    QList<QPushButton*> letterButtons; // "A" to "Z", then "$"
    QWidget* By_Functionality;
    QWidget* Panel78;
    QWidget* Panel79;
    QWidget* By_Unit;
    ClickLabel* Panel75;
    QWidget* Panel74;
    QWidget* Panel80;
    QWidget* Panel81;
    QWidget* By_Category;
    ClickLabel* Panel83;
    QWidget* Panel85;
    QWidget* Panel86;
    QWidget* Panel84;
    QList<QPushButton*> categoryButtons;
    QList<QPushButton*> comingSoonButtons; // the 49 of the hidden groups
};
