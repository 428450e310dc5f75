#include "widgets/SideWindow.h"

SideWindow::SideWindow(QWidget* mainWindow, const QString& className, const QString& caption,
                       QSize clientSize, Border border)
    : QWidget(mainWindow, Qt::Window), mainWindow_(mainWindow) {
    // Owned by the main window, which alone has the taskbar button.
    setObjectName(className);
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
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
        flags = (flags & ~Qt::Window) | Qt::Dialog;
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
