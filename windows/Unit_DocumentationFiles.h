#pragma once

#include "widgets/SideWindow.h"

// Documentation Files window; its contents come with their feature.
class TForm6 : public SideWindow {
public:
    explicit TForm6(QWidget* mainWindow)
        : SideWindow(mainWindow, QStringLiteral("Form6"), QStringLiteral("Documentation Files"),
                     QSize(598, 401), Border::Sizeable) {}
};
