#include "app/Application.h"

#include "app/Unit_Home.h"
#include "app/Unit_Settings.h"
#include "demos/Unit8.h"
#include "games/Unit_ProgrammingGames_SolveTheProblem.h"
#include "windows/Unit_About.h"
#include "windows/Unit_DocumentationFiles.h"
#include "windows/Unit_EmailUs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>

void Application::prepareEnvironment() {
    // Deliberately no Qt::AA_ShareOpenGLContexts: with it Qt creates a global
    // OpenGL context at start-up (on a machine without a GPU, Mesa and LLVM,
    // about 58 MB and 100 ms) for a web display most sessions never open. The
    // web display's plugin sets up the shared context when it is first used.
}

void Application::registerFonts() {
#ifndef Q_OS_WIN
    // Tahoma and MS Sans Serif come from Debian's wine fonts. scripts/install-deps
    // links them where fontconfig finds them; otherwise register them here.
    static const char* const files[] = {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"};
    for (const char* file : files) {
        if (QFile::exists(QStringLiteral("/usr/local/share/fonts/codalune/") + QLatin1String(file)))
            continue;
        const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
#endif
}

Application::Application() {
    QApplication::setApplicationName(QStringLiteral("Codalune"));
    // The application's name on the desktop. No display name is set: Qt would
    // append it to every window's caption.
    QGuiApplication::setDesktopFileName(QStringLiteral("codalune"));
    registerFonts();
    home_ = std::make_unique<TForm_Home>();
    QWidget* main = home_.get();
    about_ = std::make_unique<TForm2>(main);
    emailUs_ = std::make_unique<TForm3>(main, *about_);
    documentation_ = std::make_unique<TForm6>(main);
    settings_ = std::make_unique<TForm7>(main);
    picture_ = std::make_unique<TForm8>(main);
    game_ = std::make_unique<TForm9>(*home_);
    home_->setSideWindows({about_.get(), emailUs_.get(), documentation_.get(), settings_.get(),
                           picture_.get(), game_.get()});
}

// Members go in reverse order: the side windows before the main window they centre on.
Application::~Application() = default;

Host& Application::host() {
    return *home_;
}

void Application::start() {
    home_->show();
}
