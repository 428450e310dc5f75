#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The file dialogs behind one seam, so tests can answer them without a modal
// loop. The dialogs never change the process's current folder.
class FileDialogs {
public:
    // Whether the open dialog insists on an existing file or takes any typed name.
    enum class Existence { MustExist, MayBeMissing };

    struct Choice {
        QString path; // empty: cancelled
        int filterIndex = 0;
    };

    virtual ~FileDialogs() = default;
    // filters: "Description (*.ext1 *.ext2)" entries, the first one chosen.
    // When every entry carries a second pattern group after a description
    // that ends in its own parentheses ("All (*.a;*.b) (*.a *.b)"), the
    // dialog shows the descriptions alone.
    virtual Choice openFile(QWidget* owner, const QString& title, const QStringList& filters,
                            Existence existence) = 0;
    // defaultSuffix is added to a name typed without one. Replacing an existing
    // file is the caller's to confirm.
    virtual Choice saveFile(QWidget* owner, const QString& title, const QStringList& filters,
                            const QString& defaultSuffix) = 0;
    // A yes/no question with the application's title; true for yes.
    virtual bool confirm(QWidget* owner, const QString& question) = 0;

    static FileDialogs& instance();
    // Installs a replacement (not owned); nullptr restores the platform dialogs.
    static void setInstance(FileDialogs* dialogs);
};
