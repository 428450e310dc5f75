#pragma once

#include <QString>

class QWidget;

// The application's plain message box and the standard error box, behind
// one seam so tests can capture what would be shown without a modal loop.
class Messages {
public:
    virtual ~Messages() = default;
    // Text, one OK button, the application's title.
    virtual void showMessage(const QString& text) = 0;
    // The standard error box.
    virtual void showError(const QString& text) = 0;

    static Messages& instance();
    // Installs a replacement (not owned); nullptr restores the message boxes.
    static void setInstance(Messages* messages);

    static void message(const QString& text) { instance().showMessage(text); }
    // "Cannot open file "%s". %s" and "Cannot create file "%s". %s".
    static void cannotOpen(const QString& path, const QString& reason);
    static void cannotCreate(const QString& path, const QString& reason);
};
