#include "widgets/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#ifdef Q_OS_LINUX
#include <ctime>
#include <unistd.h>
#endif

namespace {

// Milliseconds since this process started, from its start time in
// /proc/self/stat (clock ticks since boot, so 10 ms steps); -1 if unknown.
double msSinceProcessStart() {
#ifndef Q_OS_LINUX
    return -1;
#else
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold blanks;
    // the start time is field 22 of the line, the 20th after the name.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const long long startTicks = fields.at(19).toLongLong();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const long long nowMs = now.tv_sec * 1000LL + now.tv_nsec / 1000000;
    return double(nowMs - startTicks * 1000 / sysconf(_SC_CLK_TCK));
#endif
}

// A /proc/self/status field in kB; -1 if unknown.
long long statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    // Files under /proc report no size: read them whole, never test atEnd().
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(std::function<void()> then, QObject* parent)
        : QObject(parent), then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window manager mapped a window: the first expose of an exposed window.
        if (!mapped_ && event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            mapped_ = true;
            std::printf("mapped ms=%.1f cpu-ms=%.1f rss-kb=%lld\n", probeClockMs(), cpuMs(),
                        residentKb());
            std::fflush(stdout);
        }
        // Paint events go to whichever widget is visible; a main window covered
        // by opaque children receives none, so every widget is watched.
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            painted_ = true;
            // Report once the whole frame is painted, after this event.
            QTimer::singleShot(0, this, [this] {
                std::printf("first-paint ms=%.1f cpu-ms=%.1f rss-kb=%lld vmhwm-kb=%lld\n",
                            probeClockMs(), cpuMs(), residentKb(), peakResidentKb());
                std::fflush(stdout);
                QCoreApplication::instance()->removeEventFilter(this);
                if (then_) {
                    then_();
                    return;
                }
                // Ends here, so that an instruction count of the whole process
                // (bench/count-startup) stops at the first frame, without teardown.
                std::fflush(stderr);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
    bool mapped_ = false;
    bool painted_ = false;
};

} // namespace

double probeClockMs() {
    static const QByteArray start = qgetenv("CODALUNE_BENCH_T0_NS");
    if (start.isEmpty())
        return msSinceProcessStart();
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return double(now.count() - start.toLongLong()) / 1e6;
}

double cpuMs() {
#ifdef Q_OS_LINUX
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
#else
    return -1;
#endif
}

long long residentKb() {
    return statusKb("VmRSS:");
}

long long peakResidentKb() {
    return statusKb("VmHWM:");
}

void installFirstPaintProbe(std::function<void()> afterFirstPaint) {
    if (!qEnvironmentVariableIsSet("CODALUNE_EXIT_AFTER_FIRST_PAINT"))
        return;
    auto* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintProbe(std::move(afterFirstPaint), app));
}
