#include "app/Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    Application::prepareEnvironment();
    QApplication app(argc, argv);
    Application codalune;
    codalune.start();
    return app.exec();
}
