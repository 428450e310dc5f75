#include "widgets/FirstPaintProbe.h"

#include <QApplication>
#include <QMainWindow>

// The baseline for start-up figures: an empty main window of the
// application's size, linked to nothing but the widget toolkit.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    installFirstPaintProbe();
    QMainWindow window;
    window.resize(1104, 672);
    window.show();
    return app.exec();
}
