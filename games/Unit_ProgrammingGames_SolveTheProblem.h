#pragma once

#include "widgets/SideWindow.h"

// The "Solve the problem" game window; its contents come with their feature.
class TForm9 : public SideWindow {
public:
    explicit TForm9(QWidget* mainWindow)
        : SideWindow(mainWindow, QStringLiteral("Form9"),
                     QStringLiteral("Programming Games - Solve the problem"), QSize(794, 571),
                     Border::Single) {}
};
