#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

// Processes whose working folder is `folder` (a canonical path, taken while
// it existed): a run's program and anything it started, also once the folder is gone.
inline QList<int> processesIn(const QString& folder) {
    QList<int> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const int pid = entry.toInt(&number);
        const QString cwd = QFile::symLinkTarget(QStringLiteral("/proc/%1/cwd").arg(pid));
        if (number && (cwd == folder || cwd == folder + QStringLiteral(" (deleted)")))
            found.append(pid);
    }
    return found;
}
