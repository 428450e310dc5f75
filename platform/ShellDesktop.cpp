#include "platform/ShellDesktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QUrl>
#include <QWidget>

// A target is a web or mail address when it has a scheme of two letters or
// more (a single letter is a Windows drive); "www." addresses go to http.
static QUrl targetUrl(const QString& target, const QString& folder) {
    if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + target);
    const QUrl url(target);
    if (url.scheme().size() > 1)
        return url;
    QString local = QDir::fromNativeSeparators(target);
    if (QFileInfo(local).isRelative() && !folder.isEmpty())
        local = QDir(QDir::fromNativeSeparators(folder)).filePath(local);
    return QUrl::fromLocalFile(local);
}

void ShellDesktop::shellOpen(QWidget*, const QString& verb, const QString& target,
                             const QString& parameters, const QString& folder, int) {
    if (verb != QLatin1String("open") && !verb.isEmpty())
        return;
    const QUrl url = targetUrl(target, folder);
    // A program with parameters is started directly; anything else goes to
    // the desktop's default application.
    const QFileInfo info(url.toLocalFile());
    if (url.isLocalFile() && info.isFile() && info.isExecutable()) {
        QProcess::startDetached(info.absoluteFilePath(), QProcess::splitCommand(parameters),
                                folder);
        return;
    }
    QDesktopServices::openUrl(url);
}

bool ShellDesktop::openAndWait(QWidget*, const QString& target, const QString& parameters,
                               const QString& folder, int) {
    QProcess process;
    process.setWorkingDirectory(folder);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    process.start(QDir::fromNativeSeparators(target), QProcess::splitCommand(parameters));
    if (!process.waitForStarted())
        return false;
    // Window messages keep flowing while the started program runs.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    return true;
}

// No Windows taskbar here: the window searches find nothing and the window
// calls have nothing to act on.
Shell::WindowHandle ShellDesktop::findWindow(const QString&) { return 0; }

Shell::WindowHandle ShellDesktop::findChildWindow(WindowHandle, const QString&) { return 0; }

void ShellDesktop::showWindow(WindowHandle, int) {}

void ShellDesktop::enableWindow(WindowHandle, bool) {}

void ShellDesktop::appBarSetState(int) {}

void ShellDesktop::printWindowImage(QWidget* window) { printImage(window, QString()); }

void ShellDesktop::printImage(QWidget* window, const QString& pdfFile) {
    QPrinter printer(QPrinter::HighResolution);
    if (!pdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
    }
    const QPixmap image = window->grab();
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), image);
    painter.end();
}
