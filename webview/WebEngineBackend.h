#pragma once

#include "widgets/WebViewBackend.h"

#include <QObject>

// Makes web display views with the browser engine.
class WebEngineBackend : public QObject, public WebViewBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebViewBackend_iid)
    Q_INTERFACES(WebViewBackend)
public:
    void start(bool softwareScene) override;
    WebView* createView(QWidget* parent, WebViewEvents events) override;
};
