#pragma once

#include <QRect>
#include <QString>

class QPrinter;
class QWidget;

// Where a window's image lands on the page, in printer pixels: at the top
// left, keeping its physical size on screen (screen pixels converted to
// printer pixels by the ratio of the two resolutions).
QRect printedImageRect(const QSize& logicalSize, int screenDpi, int printerDpi);

// Prints the window's client area as it looks on screen as one job on the
// printer. Returns false with the printer's error text when it cannot print.
bool printWindowImage(QWidget* window, QPrinter& printer, QString* error);

// The same on the system's default printer.
bool printWindowImageOnDefaultPrinter(QWidget* window, QString* error);
