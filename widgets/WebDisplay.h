#pragma once

#include <QUrl>
#include <QWidget>

class OfflinePage;
class WebView;
class WebViewBackend;

// The embedded web display. The browser engine is a plugin (the
// codalune_webview library beside the executable, or in the library folder
// of an installed tree) loaded on the first
// navigation, with its helper processes: the main window holds this display
// from start-up, and most sessions never open a web page.
class WebDisplay : public QWidget {
    Q_OBJECT
public:
    explicit WebDisplay(QWidget* parent = nullptr);
    ~WebDisplay() override;

    // Starts loading what the address names (see WebAddress::toUrl) and
    // returns at once. Returns false, and changes nothing, for an address
    // the display does not open or when the browser engine cannot be loaded.
    bool navigate(const QString& address);
    // Stops the current loading; nothing to stop before first use.
    void stop();

    // The page scale, kept for the run; applied to the view once it exists.
    void setZoomFactor(qreal factor);
    qreal zoomFactor() const { return zoomFactor_; }

    bool isCreated() const { return view_ != nullptr; }
    // The page shown or being loaded; empty before first use.
    QUrl url() const;
    // The browser view; null before first use.
    WebView* view() const { return view_; }
    // The display's own page for an online address that could not be reached;
    // null until one could not.
    OfflinePage* offlinePage() const { return offline_; }

    // Installs a replacement engine for views created from now on (not owned;
    // tests record navigations with it); nullptr restores the plugin.
    static void setBackend(WebViewBackend* backend);

signals:
    // Forwarded from the view for every finished or failed load.
    void loadFinished(bool ok);
    // A page asked to save a file; the display does not save it.
    void downloadRequested(const QUrl& url);

private:
    bool createView();
    void loadFailed(const QUrl& url, int errorCode);

    WebView* view_ = nullptr;
    OfflinePage* offline_ = nullptr;
    QUrl requested_;
    qreal zoomFactor_ = 1.0;
};
