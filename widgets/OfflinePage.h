#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;

// The web display's own page for an online address that could not be reached:
// what, why, and two ways on.
class OfflinePage : public QWidget {
    Q_OBJECT
public:
    explicit OfflinePage(QWidget* parent = nullptr);

    // Shows the page for the address and the reason it could not be reached.
    void showFor(const QUrl& address, const QString& reason);
    QUrl address() const { return address_; }

signals:
    void tryAgain(const QUrl& address);

private:
    void openInBrowser();

    QUrl address_;
    QLabel* addressLabel_;
    QLabel* reasonLabel_;
};
