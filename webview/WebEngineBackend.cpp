#include "WebEngineBackend.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {

class EngineView : public QWebEngineView, public WebView {
public:
    EngineView(QWidget* parent, WebViewEvents events) : QWebEngineView(parent) {
        // Local PDF files open in the built-in viewer instead of as downloads.
        QWebEngineSettings* options = settings();
        options->setAttribute(QWebEngineSettings::PluginsEnabled, true);
        options->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
        connect(this, &QWebEngineView::loadFinished, this, events.loadFinished);
        connect(page(), &QWebEnginePage::loadingChanged, this,
                [report = events.loadFailed](const QWebEngineLoadingInfo& info) {
                    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && report)
                        report(info.url(), info.errorCode());
                });
        // The profile is shared by all views: report only this view's requests.
        // A request nobody accepts is cancelled.
        connect(page()->profile(), &QWebEngineProfile::downloadRequested, this,
                [this, report = events.downloadRequested](QWebEngineDownloadRequest* request) {
                    if (request->page() == page())
                        report(request->url());
                });
    }

    QWidget* widget() override { return this; }
    void load(const QUrl& url) override { setUrl(url); }
    void stop() override { QWebEngineView::stop(); }
    QUrl url() const override { return QWebEngineView::url(); }
    QString title() const override { return QWebEngineView::title(); }
    void setZoomFactor(qreal factor) override { QWebEngineView::setZoomFactor(factor); }
};

} // namespace

// The application starts without shared OpenGL contexts, so no GL library is
// loaded until a page is shown. Initialising the engine here, right before its
// first view, creates the global share context its views need; the first
// view's page then starts the engine itself.
WebView* WebEngineBackend::createView(QWidget* parent, WebViewEvents events) {
    static const bool started = [] {
        QtWebEngineQuick::initialize();
        return true;
    }();
    Q_UNUSED(started);
    return new EngineView(parent, std::move(events));
}
