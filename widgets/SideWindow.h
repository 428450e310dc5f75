#pragma once

#include <QWidget>

// A small window beside the main one: created hidden at start-up, shown
// without being modal, brought forward when already open, hidden (never
// destroyed) by its close button.
class SideWindow : public QWidget {
    Q_OBJECT
public:
    enum class Border { Sizeable, Single, Dialog };

    SideWindow(QWidget* mainWindow, const QString& className, const QString& caption,
               QSize clientSize, Border border);

    // Shows the window centred on the main window, or brings it forward.
    void showWindow();

private:
    QWidget* mainWindow_;
};
