#include "platform/WindowPrinting.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

QRect printedImageRect(const QSize& logicalSize, int screenDpi, int printerDpi) {
    const auto scaled = [&](int pixels) { return int(qint64(pixels) * printerDpi / screenDpi); };
    return QRect(0, 0, scaled(logicalSize.width()), scaled(logicalSize.height()));
}

bool printWindowImage(QWidget* window, QPrinter& printer, QString* error) {
    const QPixmap image = window->grab();
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("Printer selected is not valid");
        return false;
    }
    painter.drawPixmap(
        printedImageRect(window->size(), window->logicalDpiX(), printer.resolution()), image);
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
