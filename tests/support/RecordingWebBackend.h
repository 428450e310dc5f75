#pragma once

#include "widgets/WebDisplay.h"
#include "widgets/WebViewBackend.h"

#include <QList>
#include <QUrl>
#include <QWidget>

// Test double of the browser engine: its views record every address they are
// asked to load, in order, and load nothing. While it lives, web displays that
// have not made their view yet make it here.
class RecordingWebBackend : public WebViewBackend {
public:
    QList<QUrl> loads;

    RecordingWebBackend() { WebDisplay::setBackend(this); }
    ~RecordingWebBackend() override { WebDisplay::setBackend(nullptr); }
    RecordingWebBackend(const RecordingWebBackend&) = delete;
    RecordingWebBackend& operator=(const RecordingWebBackend&) = delete;

    WebView* createView(QWidget* parent, WebViewEvents) override { return new View(parent, loads); }

private:
    class View : public QWidget, public WebView {
    public:
        View(QWidget* parent, QList<QUrl>& loads) : QWidget(parent), loads_(loads) {}
        QWidget* widget() override { return this; }
        void load(const QUrl& url) override {
            loads_ << url;
            url_ = url;
        }
        void stop() override {}
        QUrl url() const override { return url_; }
        QString title() const override { return QString(); }
        void setZoomFactor(qreal factor) override { zoomFactor = factor; }
        qreal zoomFactor = 1.0;

    private:
        QList<QUrl>& loads_;
        QUrl url_;
    };
};
