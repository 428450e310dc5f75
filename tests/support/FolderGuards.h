#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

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
        const int fd = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY);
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
    bool immutable_ = false;
#endif
    QString folder_;
};
