#include "core/ContentPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace ContentPaths {

QString contentRoot() {
    // The build folder (and Windows) keep the content beside the executable;
    // an installed tree keeps it in ../share/codalune.
    const QString executableDir = QCoreApplication::applicationDirPath();
    QString dir = executableDir;
    const QString installed = QDir::cleanPath(executableDir + QStringLiteral("/../share/codalune"));
    if (!QFileInfo(executableDir + QStringLiteral("/Code Examples")).isDir() &&
        QFileInfo(installed).isDir())
        dir = installed;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return QDir::toNativeSeparators(dir);
}

QString contentPath(const QString& relative) {
    return contentRoot() + relative;
}

QString contentFile(const QString& relative) {
    return toLocalPath(contentPath(relative));
}

QString toLocalPath(const QString& path) {
#ifdef Q_OS_WIN
    return path;
#else
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression doubled(QStringLiteral("/{2,}"));
    local.replace(doubled, QStringLiteral("/"));
    return local;
#endif
}

QString codeExampleRelativePath(const QString& caption) {
    QString name = caption;
    name.replace(QLatin1Char('/'), QLatin1Char('&'));
    return QStringLiteral("Code Examples/") + name + QStringLiteral(".txt");
}

static const QString rtlFolder = QStringLiteral("/Code Examples/Run Time Library (RTL)/");

QString rtlSnippetRelativePath(const QString& name) {
    return rtlFolder + name + ".txt";
}

QString rtlOutputRelativePath(const QString& name) {
    return rtlFolder + name + "_Output.txt";
}

QString rtlDescriptionRelativePath(const QString& name) {
    return rtlFolder + name + "_Description.txt";
}

QString rtlInputRelativePath(const QString& name) {
    return rtlFolder + name + "_Input.txt";
}

} // namespace ContentPaths
