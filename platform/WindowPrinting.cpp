#include "platform/WindowPrinting.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

QRect printedImageRect(const QSize& logicalSize, int screenDpi, int printerDpi,
                       const QSize& printable) {
    const auto scaled = [&](int pixels) { return int(qint64(pixels) * printerDpi / screenDpi); };
    const QSize physical(scaled(logicalSize.width()), scaled(logicalSize.height()));
    if (physical.width() <= printable.width() && physical.height() <= printable.height())
        return QRect(QPoint(0, 0), physical);
    return QRect(QPoint(0, 0), physical.scaled(printable, Qt::KeepAspectRatio));
}

namespace {

// What a shown window's controls still have waiting in the event queue: the
// layouts' requests and the scroll areas' decisions to show or hide their
// scroll bars, which may ask for another round.
void deliverWaitingEvents(QWidget* window) {
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::sendPostedEvents(window, 0);
        for (QWidget* child : window->findChildren<QWidget*>())
            QCoreApplication::sendPostedEvents(child, 0);
    }
}

// A window never shown has not laid its children out (a tab control shows no
// page, a text box no text): it is shown for the grab, but not on the
// screen, and hidden again.
QPixmap windowImage(QWidget* window) {
    if (window->isVisible())
        return window->grab();
    const bool offScreen = window->testAttribute(Qt::WA_DontShowOnScreen);
    window->setAttribute(Qt::WA_DontShowOnScreen, true);
    window->show();
    deliverWaitingEvents(window);
    const QPixmap image = window->grab();
    window->hide();
    window->setAttribute(Qt::WA_DontShowOnScreen, offScreen);
    return image;
}

} // namespace

bool printWindowImage(QWidget* window, QPrinter& printer, QString* error) {
    const QPixmap image = windowImage(window);
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("Printer selected is not valid");
        return false;
    }
    const QSize printable = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    painter.drawPixmap(
        printedImageRect(window->size(), window->logicalDpiX(), printer.resolution(), printable),
        image);
    painter.end();
    return true;
}

bool printWindowImageOnDefaultPrinter(QWidget* window, QString* error) {
    if (QPrinterInfo::defaultPrinter().isNull()) {
        if (error)
            *error = QStringLiteral("There is no default printer currently selected");
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    return printWindowImage(window, printer, error);
}
