#pragma once

#include "widgets/SideWindow.h"

// The picture demonstration window; its contents come with their feature.
class TForm8 : public SideWindow {
public:
    explicit TForm8(QWidget* mainWindow)
        : SideWindow(mainWindow, QStringLiteral("Form8"),
                     QStringLiteral("Open Picture in TImage with TButton"), QSize(329, 319),
                     Border::Sizeable) {}
};
