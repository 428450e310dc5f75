#include "app/Application.h"
#include "widgets/FirstPaintProbe.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    Application::prepareEnvironment();
    QApplication app(argc, argv);
    installFirstPaintProbe();
    Application codalune;
    codalune.start();
    return app.exec();
}
