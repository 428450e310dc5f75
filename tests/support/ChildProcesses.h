#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>

#include <unistd.h>

// Processes whose parent is this one: the web engine's helpers, once started.
inline int childProcessCount() {
    const QByteArray self = QByteArray::number(qint64(getpid()));
    int count = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : entries) {
        QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The parent id is the second field after the parenthesised command name.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1) == self)
            ++count;
    }
    return count;
}
