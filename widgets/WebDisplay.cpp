#include "widgets/WebDisplay.h"

#include "core/NetworkError.h"
#include "core/WebAddress.h"
#include "widgets/OfflinePage.h"
#include "widgets/WebViewBackend.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <QVBoxLayout>

namespace {

// Where the plugin lies relative to the executable in an installed tree;
// the build folder keeps it beside the executable.
#ifndef CODALUNE_WEBVIEW_DIR_FROM_EXECUTABLE
#define CODALUNE_WEBVIEW_DIR_FROM_EXECUTABLE "."
#endif

// A backend tests put in place of the plugin.
WebViewBackend* replacement = nullptr;
QtMessageHandler previousHandler = nullptr;

// Qt 6.4 warns that the engine starts after the application object, once when
// the plugin is loaded and twice when the engine is initialised: expected here,
// since starting late is the point (see WebEngineBackend::createView).
void dropLateStartWarnings(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    static const char* const expected[] = {
        "Qt WebEngine seems to be initialized from a plugin",
        "QtWebEngineQuick::initialize() called with QCoreApplication object already created",
        "Attribute Qt::AA_ShareOpenGLContexts must be set before QCoreApplication is created"};
    if (type == QtWarningMsg) {
        for (const char* start : expected) {
            if (message.startsWith(QLatin1String(start)))
                return;
        }
    }
    previousHandler(type, context, message);
}

// Drops those warnings while it lives, when asked to.
class QuietLateStart {
public:
    explicit QuietLateStart(bool quiet) : quiet_(quiet) {
        if (quiet_)
            previousHandler = qInstallMessageHandler(dropLateStartWarnings);
    }
    ~QuietLateStart() {
        if (quiet_)
            qInstallMessageHandler(previousHandler);
    }
    QuietLateStart(const QuietLateStart&) = delete;
    QuietLateStart& operator=(const QuietLateStart&) = delete;

private:
    const bool quiet_;
};

// Loaded once per process and never unloaded: views made by it live in
// windows until exit. Null when the plugin is missing or unusable.
WebViewBackend* backend() {
    if (replacement)
        return replacement;
    static WebViewBackend* const loaded = [] {
        const QString executableDir = QCoreApplication::applicationDirPath();
        const QString folders[] = {executableDir,
                                   executableDir +
                                       QStringLiteral("/" CODALUNE_WEBVIEW_DIR_FROM_EXECUTABLE)};
        QStringList errors;
        for (const QString& folder : folders) {
            // The loader adds the platform's prefix and suffix to the name.
            QPluginLoader loader(folder + QStringLiteral("/codalune_webview"));
            if (auto* backend = qobject_cast<WebViewBackend*>(loader.instance()))
                return backend;
            errors << loader.errorString();
        }
        qWarning("The web display is unavailable: %s",
                 qPrintable(errors.join(QStringLiteral("; "))));
        return static_cast<WebViewBackend*>(nullptr);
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
    static bool firstView = true;
    const QuietLateStart quiet(firstView);
    firstView = false;
    WebViewBackend* engine = backend();
    if (!engine)
        return false;
    WebViewEvents events;
    events.loadFinished = [this](bool ok) { emit loadFinished(ok); };
    events.downloadRequested = [this](const QUrl& url) { emit downloadRequested(url); };
    events.loadFailed = [this](const QUrl& url, int errorCode) { loadFailed(url, errorCode); };
    view_ = engine->createView(this, std::move(events));
    layout()->addWidget(view_->widget());
    view_->setZoomFactor(zoomFactor_);
    return true;
}

bool WebDisplay::navigate(const QString& address) {
    QUrl url = WebAddress::toUrl(address);
    // A document opens fitted to the display's width, so its text can be read at
    // the window's designed size. This engine's viewer hides its thumbnail pane,
    // which takes two fifths of the display, only together with its toolbar.
    if (url.isLocalFile() && url.path().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) &&
        !url.hasFragment())
        url.setFragment(QStringLiteral("toolbar=0&view=FitH"));
    if (!url.isValid())
        return false;
    if (!view_ && !createView())
        return false;
    requested_ = url;
    if (offline_ && !offline_->isHidden()) {
        offline_->hide();
        view_->widget()->show();
    }
    view_->load(url);
    return true;
}

// Instead of the engine's own error page, ours: the address, why in plain words,
// and the ways on. Only for the online address asked for last: a page replaced
// by a newer request, or a local file, is not ours to explain.
void WebDisplay::loadFailed(const QUrl& url, int errorCode) {
    const bool online =
        url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!online || !NetworkError::isUnreachable(errorCode) || url.host() != requested_.host())
        return;
    if (!offline_) {
        offline_ = new OfflinePage(this);
        layout()->addWidget(offline_);
        connect(offline_, &OfflinePage::tryAgain, this,
                [this](const QUrl& address) { navigate(address.toString(QUrl::FullyEncoded)); });
    }
    view_->widget()->hide();
    offline_->showFor(requested_, NetworkError::plainReason(errorCode));
}

void WebDisplay::stop() {
    if (view_)
        view_->stop();
}

QUrl WebDisplay::url() const {
    return view_ ? view_->url() : QUrl();
}

void WebDisplay::setZoomFactor(qreal factor) {
    zoomFactor_ = factor;
    if (view_)
        view_->setZoomFactor(factor);
}
