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
    // The side windows cost about a sixth of the start-up and the first screen
    // shows none of them: each is made when it is first looked up.
    home_->setSideWindowMaker([this](const QString& name) { return makeSideWindow(name); });
}

namespace {
template <typename Window, typename... Args>
SideWindow* made(std::unique_ptr<Window>& window, Args&&... args) {
    if (!window)
        window = std::make_unique<Window>(std::forward<Args>(args)...);
    return window.get();
}
} // namespace

SideWindow* Application::makeSideWindow(const QString& name) {
    QWidget* main = home_.get();
    if (name == QLatin1String("Form2"))
        return made(about_, main);
    if (name == QLatin1String("Form3")) {
        made(about_, main);
        return made(emailUs_, main, *about_);
    }
    if (name == QLatin1String("Form6"))
        return made(documentation_, main);
    if (name == QLatin1String("Form7"))
        return made(settings_, main);
    if (name == QLatin1String("Form8"))
        return made(picture_, main);
    if (name == QLatin1String("Form9"))
        return made(game_, *home_);
    return nullptr;
}

// Members go in reverse order: the side windows before the main window they centre on.
Application::~Application() = default;

Host& Application::host() {
    return *home_;
}

void Application::start() {
    home_->show();
}
