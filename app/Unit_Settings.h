#pragma once

#include "widgets/SideWindow.h"

// Settings window; its contents come with their feature.
class TForm7 : public SideWindow {
public:
    explicit TForm7(QWidget* mainWindow)
        : SideWindow(mainWindow, QStringLiteral("Form7"), QStringLiteral("Settings"),
                     QSize(760, 529), Border::Dialog) {}
};
