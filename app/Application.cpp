#include "app/Application.h"

#include "app/Unit_Home.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>

void Application::prepareEnvironment() {
    // The web display shares GL contexts; must be set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void Application::registerFonts() {
#ifndef Q_OS_WIN
    // Tahoma and MS Sans Serif come from Debian's wine fonts, which
    // fontconfig does not index by default.
    static const char* const files[] = {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"};
    for (const char* file : files) {
        const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
#endif
}

Application::Application() {
    QApplication::setApplicationName(QStringLiteral("Codalune"));
    QApplication::setApplicationDisplayName(QStringLiteral("Codalune"));
    registerFonts();
    home_ = std::make_unique<TForm_Home>();
}

Application::~Application() = default;

void Application::start() { home_->show(); }
