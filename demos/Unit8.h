#pragma once

#include "widgets/SideWindow.h"

class QLabel;
class QPushButton;

// The picture demonstration window: a picture area and a button that lets
// the user pick a picture file to show in it, stretched. It keeps the last
// picture for the whole run, also while hidden.
class TForm8 : public SideWindow {
public:
    explicit TForm8(QWidget* mainWindow);

    void Button2Click();

    QLabel* Image1 = nullptr;
    QPushButton* Button2 = nullptr;
};
