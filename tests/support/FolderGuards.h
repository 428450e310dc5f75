#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

// Runs a test in a folder as the process's current folder, and goes back.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString& folder) : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~CurrentFolder() { QDir::setCurrent(previous_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString previous_;
};

// A private current folder whose "Settings.txt" starts the main window in
// its designed size, as the start-up step reads it from the current folder.
class DesignedSizeFolder {
public:
    DesignedSizeFolder() : here_(folder_.path()) {
        QFile settings(QStringLiteral("Settings.txt"));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("0\r\n");
    }
    QString path() const { return folder_.path(); }
    bool isValid() const {
        return folder_.isValid() && QFile::exists(QStringLiteral("Settings.txt"));
    }

private:
    QTemporaryDir folder_;
    CurrentFolder here_;
};

#ifdef Q_OS_LINUX
// Sets or clears the immutable flag, which stops even a superuser from
// changing a file or folder. False where the file system or the user cannot.
inline bool setImmutableFlag(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}
#endif

// Makes a folder refuse new files while it lives: by its permissions, or,
// for a superuser whom permissions do not stop, by the immutable flag.
// writable() tells whether either worked.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& folder) : folder_(folder) {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup);
#ifdef Q_OS_LINUX
        if (writable())
            immutable_ = setImmutable(true);
#endif
    }
    ~UnwritableFolder() {
#ifdef Q_OS_LINUX
        if (immutable_)
            setImmutable(false);
#endif
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    bool writable() const {
        QFile probe(QDir(folder_).filePath(QStringLiteral(".probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.close();
        probe.remove();
        return true;
    }

private:
#ifdef Q_OS_LINUX
    bool setImmutable(bool on) {
        return setImmutableFlag(folder_, on);
    }
    bool immutable_ = false;
#endif
    QString folder_;
};

// Makes an existing file read-only while it lives: by its permissions, or,
// for a superuser whom permissions do not stop, by the immutable flag.
// systemReason() is the system's text for the refusal a writer then gets,
// empty when neither way stops this user.
class UnwritableFile {
public:
    explicit UnwritableFile(const QString& file) : file_(file) {
        QFile::setPermissions(file_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (!writable())
            reason_ = EACCES;
#ifdef Q_OS_LINUX
        else if ((immutable_ = setImmutableFlag(file_, true)) && !writable())
            reason_ = EPERM;
#endif
    }
    ~UnwritableFile() {
#ifdef Q_OS_LINUX
        if (immutable_)
            setImmutableFlag(file_, false);
#endif
        QFile::setPermissions(file_, QFile::ReadOwner | QFile::WriteOwner);
    }
    UnwritableFile(const UnwritableFile&) = delete;
    UnwritableFile& operator=(const UnwritableFile&) = delete;

    QString systemReason() const {
        return reason_ ? QString::fromLocal8Bit(std::strerror(reason_)) : QString();
    }

private:
    // Opened for appending, so the content stays as it is.
    bool writable() const {
        QFile probe(file_);
        return probe.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    QString file_;
    int reason_ = 0;
#ifdef Q_OS_LINUX
    bool immutable_ = false;
#endif
};
