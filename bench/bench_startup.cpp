// Compares the start-up of the application with that of an empty main
// window: time from process start to the first painted frame, and peak
// resident memory at that moment. Both programs report their first paint
// through the first-paint probe and exit.
//
//   bench_startup [runs]     (runs >= 5, default 11; both programs beside it)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int minRuns = 5;
constexpr int defaultRuns = 11;
constexpr int timeoutMs = 60000;

struct Sample {
    double wallMs = 0; // measured here, from just before the start
    double selfMs = 0; // reported by the program (10 ms steps)
    double peakMb = 0; // VmHWM at first paint
};

// Runs a program once and waits for its first-paint line; false on failure.
bool runOnce(const QString& program, const QString& workDir, Sample& sample) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CODALUNE_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The web engine refuses to run as root with its sandbox on.
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), workDir);

    QProcess process;
    process.setProcessEnvironment(env);
    // The application reads its settings from the current folder: an empty one.
    process.setWorkingDirectory(workDir);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForStarted(timeoutMs)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        return false;
    }
    static const QRegularExpression report(
        QStringLiteral("^first-paint ms=(-?\\d+) vmhwm-kb=(-?\\d+)"));
    while (true) {
        while (process.canReadLine()) {
            const QRegularExpressionMatch match =
                report.match(QString::fromLatin1(process.readLine()));
            if (match.hasMatch()) {
                sample.wallMs = clock.nsecsElapsed() / 1e6;
                sample.selfMs = match.captured(1).toDouble();
                sample.peakMb = match.captured(2).toDouble() / 1024;
                process.waitForFinished(timeoutMs);
                return true;
            }
        }
        if (!process.waitForReadyRead(timeoutMs)) {
            std::fprintf(stderr, "%s ended or stalled without a first paint:\n%s\n",
                         qPrintable(program), process.readAllStandardError().constData());
            process.kill();
            process.waitForFinished();
            return false;
        }
    }
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Program {
    QString name;
    std::vector<Sample> samples;

    double medianOf(double Sample::*field) const {
        std::vector<double> values;
        for (const Sample& sample : samples)
            values.push_back(sample.*field);
        return median(values);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : defaultRuns;
    if (runs < minRuns) {
        std::fprintf(stderr, "usage: bench_startup [runs >= %d]\n", minRuns);
        return 2;
    }
    QTemporaryDir workDir;
    if (!workDir.isValid())
        return 1;

    const QString dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    std::vector<Program> programs{{QStringLiteral("bare_window"), {}},
                                  {QStringLiteral("codalune"), {}}};
    // One unmeasured run each fills the file caches; then the programs take turns.
    for (int run = -1; run < runs; ++run) {
        for (Program& program : programs) {
            Sample sample;
            if (!runOnce(dir + program.name, workDir.path(), sample))
                return 1;
            if (run >= 0)
                program.samples.push_back(sample);
        }
    }

    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    std::printf("Start-up to first paint, median of %d runs, platform %s\n", runs,
                qPrintable(platform));
    std::printf("%-12s %10s %10s %10s\n", "program", "wall ms", "self ms", "peak MB");
    for (const Program& program : programs)
        std::printf("%-12s %10.1f %10.0f %10.1f\n", qPrintable(program.name),
                    program.medianOf(&Sample::wallMs), program.medianOf(&Sample::selfMs),
                    program.medianOf(&Sample::peakMb));
    const Program& bare = programs[0];
    const Program& full = programs[1];
    std::printf("codalune / bare_window: time %.2fx, memory %.2fx\n",
                full.medianOf(&Sample::wallMs) / bare.medianOf(&Sample::wallMs),
                full.medianOf(&Sample::peakMb) / bare.medianOf(&Sample::peakMb));
    return 0;
}
