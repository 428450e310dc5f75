#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// Runs a test program inside a copy of the content beside it, so the program
// may damage its ContentRoot (the copy) freely: the copy holds the content
// and the program itself, as the content root is the executable's folder.
namespace DamagedCopy {

inline const char* childMark() {
    return "CODALUNE_IN_CONTENT_COPY";
}

inline bool isChild() {
    return qEnvironmentVariableIsSet(childMark());
}

inline bool isProgram(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArrayLiteral("\x7F"
                                                                               "ELF");
}

// Copies the staged content (every file but the programs) and this program
// into a fresh folder, runs the program there with the given arguments and
// returns its exit code.
inline int runInCopy(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QDir source(QCoreApplication::applicationDirPath());
    QTemporaryDir copy;
    if (!copy.isValid())
        qFatal("no temporary folder");
    QDirIterator it(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        if (isProgram(from))
            continue;
        const QString to = copy.filePath(source.relativeFilePath(from));
        QDir().mkpath(QFileInfo(to).path());
        if (!QFile::copy(from, to))
            qFatal("cannot copy %s", qPrintable(from));
    }
    const QString program =
        copy.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (::link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
               QFile::encodeName(program).constData()) != 0 &&
        !QFile::copy(QCoreApplication::applicationFilePath(), program))
        qFatal("cannot copy the program");
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(childMark()), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(program, app.arguments().mid(1));
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit)
        return 99;
    // The program may have left folders unreadable; the copy goes anyway.
    QDirIterator dirs(copy.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (dirs.hasNext())
        QFile::setPermissions(dirs.next(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return child.exitCode();
}

// Makes permissions count for this thread even for a superuser, so a file or
// folder without read permission cannot be read. True when they count.
inline bool permissionsApply() {
#ifdef Q_OS_LINUX
    if (geteuid() != 0)
        return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        data[cap / 32].effective &= ~(1u << (cap % 32));
    return syscall(SYS_capset, &header, data) == 0;
#else
    return false;
#endif
}

// Every file and folder under root with its size and modification time:
// equal listings mean nothing was written there.
inline QStringList listing(const QString& root) {
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries << QStringLiteral("%1 %2 %3")
                       .arg(info.filePath())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

} // namespace DamagedCopy
