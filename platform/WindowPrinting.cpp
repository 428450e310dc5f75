#include "platform/WindowPrinting.h"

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

bool printWindowImage(QWidget* window, QPrinter& printer, QString* error) {
    const QPixmap image = window->grab();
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
