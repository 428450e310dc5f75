#include "widgets/WebPageProbe.h"

#include "widgets/FirstPaintProbe.h"
#include "widgets/Host.h"
#include "widgets/WebDisplay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int pageTimeoutMs = 60000;
constexpr int repaintAfterMs = 250;

// Opens the pages one after the other; each counts from its request to the
// first paint inside the web display once the page has finished loading (or,
// when none comes within 250 ms of that, to the repaint it then asks for).
class WebPageRun : public QObject {
public:
    WebPageRun(Host& host, QStringList paths) : host_(host), paths_(std::move(paths)) {
        connect(host_.WebBrowser1, &WebDisplay::loadFinished, this, &WebPageRun::loaded);
        timeout_.setSingleShot(true);
        connect(&timeout_, &QTimer::timeout, this, [this] { finish(1, "timed out"); });
        // A page whose frame arrived before the load finished may not paint
        // again: then the display is asked to repaint what it has.
        repaint_.setSingleShot(true);
        connect(&repaint_, &QTimer::timeout, this, [this] {
            for (QWidget* widget : host_.WebBrowser1->findChildren<QWidget*>())
                widget->update();
        });
        QCoreApplication::instance()->installEventFilter(this);
    }

    void next() {
        if (index_ == paths_.size())
            return finish(0, nullptr);
        loadMs_ = -1;
        requestMs_ = probeClockMs();
        timeout_.start(pageTimeoutMs);
        const QString& path = paths_.at(index_);
        host_.ShowWebPage(path, QFileInfo(path).completeBaseName(), false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (loadMs_ >= 0 && event->type() == QEvent::Paint && watched->isWidgetType() &&
            host_.WebBrowser1->isAncestorOf(static_cast<QWidget*>(watched))) {
            const double paintMs = probeClockMs();
            repaint_.stop();
            std::printf("web-page ms=%.1f load-ms=%.1f rss-kb=%lld %s\n", paintMs - requestMs_,
                        loadMs_ - requestMs_, residentKb(), qPrintable(paths_.at(index_)));
            std::fflush(stdout);
            loadMs_ = -1;
            ++index_;
            // The next request waits until this paint is done.
            QTimer::singleShot(0, this, &WebPageRun::next);
        }
        return false;
    }

private:
    void loaded(bool ok) {
        if (!ok)
            return finish(1, "failed to load");
        if (loadMs_ < 0) {
            loadMs_ = probeClockMs();
            repaint_.start(repaintAfterMs);
        }
    }

    void finish(int code, const char* why) {
        if (why)
            std::fprintf(stderr, "web page %s: %s\n", why, qPrintable(paths_.value(index_)));
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::exit(code);
    }

    Host& host_;
    const QStringList paths_;
    int index_ = 0;
    double requestMs_ = 0;
    double loadMs_ = -1;
    QTimer timeout_;
    QTimer repaint_;
};

} // namespace

std::function<void()> webPageProbe(Host& host) {
    const QString pages = qEnvironmentVariable("CODALUNE_BENCH_WEB_PAGES");
    if (pages.isEmpty())
        return {};
    return [&host, paths = pages.split(QLatin1Char('|'), Qt::SkipEmptyParts)] {
        auto* run = new WebPageRun(host, paths);
        run->setParent(QCoreApplication::instance());
        run->next();
    };
}
