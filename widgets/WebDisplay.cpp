#include "widgets/WebDisplay.h"

#include "core/WebAddress.h"
#include "widgets/WebViewBackend.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <QVBoxLayout>

namespace {

WebViewBackend* replacement = nullptr;

// Loaded once per process and never unloaded: views made by it live in
// windows until exit. Null when the plugin is missing or unusable.
WebViewBackend* backend() {
    if (replacement)
        return replacement;
    static WebViewBackend* const loaded = [] {
        // The loader adds the platform's prefix and suffix to the name.
        QPluginLoader loader(QCoreApplication::applicationDirPath() +
                             QStringLiteral("/codalune_webview"));
        auto* backend = qobject_cast<WebViewBackend*>(loader.instance());
        if (!backend)
            qWarning("The web display is unavailable: %s", qPrintable(loader.errorString()));
        return backend;
    }();
    return loaded;
}

} // namespace

void WebDisplay::setBackend(WebViewBackend* backend) {
    replacement = backend;
}

WebDisplay::WebDisplay(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

WebDisplay::~WebDisplay() {
    // The view goes first, so it cannot report into a half-destroyed display.
    if (view_)
        delete view_->widget();
}

bool WebDisplay::createView() {
    WebViewBackend* engine = backend();
    if (!engine)
        return false;
    WebViewEvents events;
    events.loadFinished = [this](bool ok) { emit loadFinished(ok); };
    events.downloadRequested = [this](const QUrl& url) { emit downloadRequested(url); };
    view_ = engine->createView(this, std::move(events));
    layout()->addWidget(view_->widget());
    return true;
}

bool WebDisplay::navigate(const QString& address) {
    const QUrl url = WebAddress::toUrl(address);
    if (!url.isValid())
        return false;
    if (!view_ && !createView())
        return false;
    view_->load(url);
    return true;
}

void WebDisplay::stop() {
    if (view_)
        view_->stop();
}

QUrl WebDisplay::url() const {
    return view_ ? view_->url() : QUrl();
}
