#pragma once

#include "widgets/SideWindow.h"

// Email Us window; its contents come with their feature.
class TForm3 : public SideWindow {
public:
    explicit TForm3(QWidget* mainWindow)
        : SideWindow(mainWindow, QStringLiteral("Form3"), QStringLiteral("Email Us"),
                     QSize(652, 333), Border::Single) {}
};
