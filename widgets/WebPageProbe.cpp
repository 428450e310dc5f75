#include "widgets/WebPageProbe.h"

#include "widgets/FirstPaintProbe.h"
#include "widgets/Host.h"
#include "widgets/LoadingPlaceholder.h"
#include "widgets/WebDisplay.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <map>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

constexpr int pageTimeoutMs = 60000;
constexpr int repaintAfterMs = 250;
constexpr int heartbeatMs = 5;
const QLatin1String clickPrefix("click:");

// Processor time in ms used so far by the processes below this one (the
// engine's helpers), read from /proc; 0 where there is none.
double helpersCpuMs() {
#ifndef Q_OS_LINUX
    return -1;
#else
    std::map<long, long> parents;
    std::map<long, double> used;
    const double tick = double(sysconf(_SC_CLK_TCK));
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const long pid = entry.toLong(&number);
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // After the parenthesised name: state, parent, ... utime and stime are fields 14, 15.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            continue;
        parents[pid] = fields.at(1).toLong();
        used[pid] = (fields.at(11).toDouble() + fields.at(12).toDouble()) * 1000 / tick;
    }
    const long self = getpid();
    double total = 0;
    for (const auto& [pid, ms] : used) {
        for (long up = parents[pid]; up > 1; up = parents.count(up) ? parents[up] : 0) {
            if (up == self) {
                total += ms;
                break;
            }
        }
    }
    return total;
#endif
}

// Opens the pages one after the other; each counts from its request to the
// first paint inside the web display once the page has finished loading (or,
// when none comes within 250 ms of that, to the repaint it then asks for).
class WebPageRun : public QObject {
public:
    WebPageRun(Host& host, QStringList entries) : host_(host), entries_(std::move(entries)) {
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
        // Its gaps are the times the event loop was busy: the longest frame.
        connect(&heartbeat_, &QTimer::timeout, this, &WebPageRun::beat);
        QCoreApplication::instance()->installEventFilter(this);
    }

    void next() {
        if (index_ == entries_.size())
            return finish(0, nullptr);
        loadMs_ = placeholderMs_ = lastBeatMs_ = -1;
        stallMs_ = 0;
        requestMs_ = probeClockMs();
        requestCpuMs_ = cpuMs();
        timeout_.start(pageTimeoutMs);
        const QString& entry = entries_.at(index_);
        if (entry.startsWith(clickPrefix)) {
            auto* button =
                host_.mainWindow()->findChild<QAbstractButton*>(entry.mid(clickPrefix.size()));
            if (!button)
                return finish(1, "no such button");
            button->click();
        } else {
            host_.ShowWebPage(entry, QFileInfo(entry).completeBaseName(), false);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
            !host_.WebBrowser1->isAncestorOf(static_cast<QWidget*>(watched)))
            return false;
        if (placeholderMs_ < 0 && qobject_cast<LoadingPlaceholder*>(watched)) {
            placeholderMs_ = probeClockMs();
            lastBeatMs_ = placeholderMs_;
            heartbeat_.start(heartbeatMs);
        }
        if (loadMs_ >= 0) {
            const double paintMs = probeClockMs();
            beat();
            heartbeat_.stop();
            repaint_.stop();
            std::printf("web-page ms=%.1f load-ms=%.1f placeholder-ms=%.1f stall-ms=%.1f "
                        "cpu-ms=%.1f helpers-cpu-ms=%.1f rss-kb=%lld %s\n",
                        paintMs - requestMs_, loadMs_ - requestMs_,
                        placeholderMs_ < 0 ? -1 : placeholderMs_ - requestMs_, stallMs_,
                        cpuMs() - requestCpuMs_, helpersCpuMs(), residentKb(),
                        qPrintable(entries_.at(index_)));
            std::fflush(stdout);
            loadMs_ = -1;
            ++index_;
            // The next request waits until this paint is done.
            QTimer::singleShot(0, this, &WebPageRun::next);
        }
        return false;
    }

private:
    void beat() {
        const double now = probeClockMs();
        if (lastBeatMs_ >= 0)
            stallMs_ = std::max(stallMs_, now - lastBeatMs_);
        lastBeatMs_ = now;
    }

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
            std::fprintf(stderr, "web page %s: %s\n", why, qPrintable(entries_.value(index_)));
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::exit(code);
    }

    Host& host_;
    const QStringList entries_;
    int index_ = 0;
    double requestMs_ = 0;
    double requestCpuMs_ = 0;
    double loadMs_ = -1;
    double placeholderMs_ = -1;
    double lastBeatMs_ = -1;
    double stallMs_ = 0;
    QTimer timeout_;
    QTimer repaint_;
    QTimer heartbeat_;
};

} // namespace

std::function<void()> webPageProbe(Host& host) {
    const QString pages = qEnvironmentVariable("CODALUNE_BENCH_WEB_PAGES");
    if (pages.isEmpty())
        return {};
    return [&host, entries = pages.split(QLatin1Char('|'), Qt::SkipEmptyParts)] {
        auto* run = new WebPageRun(host, entries);
        run->setParent(QCoreApplication::instance());
        run->next();
    };
}
