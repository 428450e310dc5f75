#include "widgets/WebDisplay.h"

#include "core/WebAddress.h"

#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

WebDisplay::WebDisplay(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void WebDisplay::createView() {
    view_ = new QWebEngineView(this);
    // Local PDF files open in the built-in viewer instead of as downloads.
    QWebEngineSettings* settings = view_->settings();
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
    connect(view_, &QWebEngineView::loadFinished, this, &WebDisplay::loadFinished);
    layout()->addWidget(view_);
}

bool WebDisplay::navigate(const QString& address) {
    const QUrl url = WebAddress::toUrl(address);
    if (!url.isValid())
        return false;
    if (!view_)
        createView();
    view_->setUrl(url);
    return true;
}

void WebDisplay::stop() {
    if (view_)
        view_->stop();
}

QUrl WebDisplay::url() const {
    return view_ ? view_->url() : QUrl();
}
