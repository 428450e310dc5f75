#pragma once

#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>

class QWidget;

// The browser engine lives in a plugin loaded on first navigation, so the
// application does not link it and pays nothing for it at start-up. These
// two interfaces are all the application knows of it: header-only, so the
// plugin shares no code with the executable.

// One browser view. The object is its own widget, owned by the parent given
// at creation.
class WebView {
public:
    virtual ~WebView() = default;

    virtual QWidget* widget() = 0;
    // Starts loading and returns at once.
    virtual void load(const QUrl& url) = 0;
    virtual void stop() = 0;
    // The page shown or being loaded.
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    // Scales the page; 1.0 is its own size.
    virtual void setZoomFactor(qreal factor) = 0;
};

// What a view reports; each is called from the event loop.
struct WebViewEvents {
    // Every finished or failed load.
    std::function<void(bool ok)> loadFinished;
    // A page asked to save a file instead of showing it; it is not saved.
    std::function<void(const QUrl& url)> downloadRequested;
    // A load failed with the engine's error number (negative for network errors).
    std::function<void(const QUrl& url, int errorCode)> loadFailed;
};

// The plugin's root object.
class WebViewBackend {
public:
    virtual ~WebViewBackend() = default;

    // Starts the engine; called once, before the first view. softwareScene
    // asks for views drawn by the processor (no GPU here): no OpenGL at all.
    virtual void start(bool softwareScene) { Q_UNUSED(softwareScene); }
    // Makes a view inside parent that opens local PDF files in place.
    virtual WebView* createView(QWidget* parent, WebViewEvents events) = 0;
};

#define WebViewBackend_iid "org.codalune.WebViewBackend/1.1"
Q_DECLARE_INTERFACE(WebViewBackend, WebViewBackend_iid)
