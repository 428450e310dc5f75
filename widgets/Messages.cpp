#include "widgets/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class MessageBoxes : public Messages {
public:
    void showMessage(const QString& text) override {
        QMessageBox::information(QApplication::activeWindow(),
                                 QApplication::applicationDisplayName(), text, QMessageBox::Ok);
    }
    void showError(const QString& text) override {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                              text, QMessageBox::Ok);
    }
};

MessageBoxes platformMessages;
Messages* current = &platformMessages;

} // namespace

Messages& Messages::instance() {
    return *current;
}

void Messages::setInstance(Messages* messages) {
    current = messages ? messages : &platformMessages;
}

void Messages::cannotOpen(const QString& path, const QString& reason) {
    instance().showError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
}

void Messages::cannotCreate(const QString& path, const QString& reason) {
    instance().showError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
}
