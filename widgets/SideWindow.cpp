#include "widgets/SideWindow.h"

SideWindow::SideWindow(QWidget* mainWindow, const QString& className, const QString& caption,
                       QSize clientSize, Border border)
    : QWidget(mainWindow, Qt::Window), mainWindow_(mainWindow) {
    // Owned by the main window, which alone has the taskbar button. As a
    // dialog of it the window manager keeps it above the main window while
    // shown (only dialog-like windows are marked as belonging to their owner).
    setObjectName(className);
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint;
    switch (border) {
    case Border::Sizeable:
        resize(clientSize);
        flags |= Qt::WindowMinMaxButtonsHint;
        break;
    case Border::Single:
        setFixedSize(clientSize);
        flags |= Qt::WindowMinimizeButtonHint;
        break;
    case Border::Dialog:
        setFixedSize(clientSize);
        break;
    }
    setWindowFlags(flags);
}

void SideWindow::showWindow() {
    if (!isVisible()) {
        const QPoint centre = mainWindow_->frameGeometry().center();
        move(centre - QPoint(width() / 2, height() / 2));
        show();
    }
    raise();
    activateWindow();
}
