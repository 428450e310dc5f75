#include "widgets/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#ifdef Q_OS_LINUX
#include <ctime>
#include <unistd.h>
#endif

namespace {

// Milliseconds since this process started, from its start time in
// /proc/self/stat (clock ticks since boot, so 10 ms steps); -1 if unknown.
long long msSinceProcessStart() {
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
    return nowMs - startTicks * 1000 / sysconf(_SC_CLK_TCK);
#endif
}

// Peak resident memory of this process in kB; -1 if unknown.
long long peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    // Files under /proc report no size: read them whole, never test atEnd().
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    // Paint events go to whichever widget is visible; a main window covered
    // by opaque children receives none, so every widget is watched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            // Report once the whole frame is painted, after this event.
            QTimer::singleShot(0, this, [] {
                std::printf("first-paint ms=%lld vmhwm-kb=%lld\n", msSinceProcessStart(),
                            peakResidentKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

void installFirstPaintProbe() {
    if (!qEnvironmentVariableIsSet("CODALUNE_EXIT_AFTER_FIRST_PAINT"))
        return;
    auto* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintProbe(app));
}
