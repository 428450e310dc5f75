#pragma once

#include "widgets/SideWindow.h"

// About window; its contents come with their feature.
class TForm2 : public SideWindow {
public:
    explicit TForm2(QWidget* mainWindow)
        : SideWindow(mainWindow, QStringLiteral("Form2"), QStringLiteral("About"), QSize(737, 422),
                     Border::Single) {}
};
