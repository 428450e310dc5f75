#pragma once

#include <QRect>
#include <QString>

class QPrinter;
class QWidget;

// Where a window's image lands on the page, in printer pixels: at the top
// left of the printable area, keeping its physical size on screen (screen
// pixels converted to printer pixels by the ratio of the two resolutions)
// when that fits the printable area, otherwise scaled down to fit, keeping
// its proportions, so no part of the window is cut off.
QRect printedImageRect(const QSize& logicalSize, int screenDpi, int printerDpi,
                       const QSize& printable);

// Prints the window's client area as it looks on screen as one job on the
// printer; a hidden window as it looks once shown, laid out off the screen
// without being opened. Returns false with the printer's error text when it
// cannot print.
bool printWindowImage(QWidget* window, QPrinter& printer, QString* error);

// The same on the system's default printer.
bool printWindowImageOnDefaultPrinter(QWidget* window, QString* error);
