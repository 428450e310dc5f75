#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;

// The embedded web display. The browser engine and its helper processes
// start on the first navigation, not with the window: the main window holds
// this display from start-up, and most sessions never open a web page.
class WebDisplay : public QWidget {
    Q_OBJECT
public:
    explicit WebDisplay(QWidget* parent = nullptr);

    // Starts loading what the address names (see WebAddress::toUrl) and
    // returns at once. Returns false, and changes nothing, for an address
    // the display does not open.
    bool navigate(const QString& address);
    // Stops the current loading; nothing to stop before first use.
    void stop();

    bool isCreated() const { return view_ != nullptr; }
    // The page shown or being loaded; empty before first use.
    QUrl url() const;
    // The browser view; null before first use.
    QWebEngineView* view() const { return view_; }

signals:
    // Forwarded from the view for every finished or failed load.
    void loadFinished(bool ok);

private:
    void createView();

    QWebEngineView* view_ = nullptr;
};
