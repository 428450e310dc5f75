#include "platform/ShellDesktop.h"

#include "platform/WindowPrinting.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The application names files the Windows way, with backslashes.
QString withSlashes(const QString& path) {
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool isDrivePath(const QString& path) {
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:/"));
    return drive.match(path).hasMatch();
}

QDir baseFolder(const QString& folder) {
    return QDir(QDir::current().absoluteFilePath(withSlashes(folder)));
}

} // namespace

QUrl ShellDesktop::targetUrl(const QString& target, const QString& folder) {
    if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + target);
    const QUrl url(target);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    const QString local = withSlashes(target);
    if (isDrivePath(local) || QDir::isAbsolutePath(local))
        return QUrl::fromLocalFile(local);
    return QUrl::fromLocalFile(QDir::cleanPath(baseFolder(folder).absoluteFilePath(local)));
}

ShellDesktop::OpenPlan ShellDesktop::planOpen(const QString& verb, const QString& target,
                                              const QString& parameters, const QString& folder) {
    OpenPlan plan;
    if (!verb.isEmpty() && verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return plan;
    plan.url = targetUrl(target, folder);
    const QFileInfo file(plan.url.toLocalFile());
    if (plan.url.isLocalFile() && file.isFile() && file.isExecutable()) {
        plan.kind = OpenPlan::StartProgram;
        plan.program = file.absoluteFilePath();
        plan.arguments = QProcess::splitCommand(parameters);
        plan.folder = baseFolder(folder).absolutePath();
    } else {
        plan.kind = OpenPlan::OpenUrl;
    }
    return plan;
}

void ShellDesktop::shellOpen(QWidget*, const QString& verb, const QString& target,
                             const QString& parameters, const QString& folder, int) {
    const OpenPlan plan = planOpen(verb, target, parameters, folder);
    switch (plan.kind) {
    case OpenPlan::StartProgram:
        QProcess::startDetached(plan.program, plan.arguments, plan.folder);
        break;
    case OpenPlan::OpenUrl:
        QDesktopServices::openUrl(plan.url);
        break;
    case OpenPlan::Ignore:
        break;
    }
}

Shell::WaitResult ShellDesktop::openAndWait(QWidget*, const QString& target,
                                            const QString& parameters, const QString& folder, int) {
    const OpenPlan plan = planOpen(QString(), target, parameters, folder);
    if (plan.kind != OpenPlan::StartProgram) {
        // A missing file (a Windows program path among them) starts nothing;
        // a document is handed to its application, which gives no process
        // back to wait for.
        if (plan.url.isLocalFile() && !QFileInfo::exists(plan.url.toLocalFile()))
            return WaitResult::NotStarted;
        return QDesktopServices::openUrl(plan.url) ? WaitResult::NotEnded : WaitResult::NotStarted;
    }

    // No parent and no pipes: a program still running when the application
    // closes outlives it, as on Windows, instead of being killed with its
    // QProcess.
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setWorkingDirectory(plan.folder);
    process->start(plan.program, plan.arguments);
    if (!process->waitForStarted()) {
        delete process;
        return WaitResult::NotStarted;
    }
    // The event loop sleeps until a window message arrives or the program
    // ends; quitting the application ends this loop as it ends every event
    // loop.
    if (process->state() == QProcess::Running) {
        QEventLoop loop;
        QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (process->state() == QProcess::Running) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return WaitResult::NotEnded;
    }
    delete process;
    return WaitResult::Ended;
}

// No Windows taskbar here: the window searches find nothing and the window
// calls have nothing to act on.
Shell::WindowHandle ShellDesktop::findWindow(const QString&) {
    return 0;
}

Shell::WindowHandle ShellDesktop::findChildWindow(WindowHandle, const QString&) {
    return 0;
}

void ShellDesktop::showWindow(WindowHandle, int) {}

void ShellDesktop::enableWindow(WindowHandle, bool) {}

void ShellDesktop::appBarSetState(int) {}

bool ShellDesktop::printWindowImage(QWidget* window, QString* error) {
    return printWindowImageOnDefaultPrinter(window, error);
}
