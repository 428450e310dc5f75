#include "app/Application.h"
#include "widgets/FirstPaintProbe.h"
#include "widgets/WebPageProbe.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    Application::prepareEnvironment();
    QApplication app(argc, argv);
    Application codalune;
    installFirstPaintProbe(webPageProbe(codalune.host()));
    codalune.start();
    return app.exec();
}
