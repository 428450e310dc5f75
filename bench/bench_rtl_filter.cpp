// Times the Run Time Library pages in the real main window: from a click on
// a filter button until the list page has laid out and painted, from a click
// on a link name until its entry page has painted, and the first opening of
// the filter page, the list page and the entry page. Each run is a
// fresh process, so first openings are cold; warm cases repeat in each run.
//
//   bench_rtl_filter [runs]     (runs >= 3, default 7)
// Platform as QT_QPA_PLATFORM says (offscreen when unset).

#include "app/Application.h"
#include "app/LeftMenu.h"
#include "app/Unit_Home.h"
#include "core/ContentPaths.h"
#include "core/RtlCatalogue.h"
#include "rtl/RtlFilterPage.h"
#include "rtl/RtlListPage.h"
#include "rtl/RtlReference.h"
#include "rtl/RtlTable.h"
#include "widgets/Controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int minRuns = 3;
constexpr int defaultRuns = 7;
constexpr int warmRepeats = 15;
const char* const childFlag = "--child";

// Counts paint events anywhere in the application.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

PaintCounter* counter = nullptr;

// Processor time of this thread: what the work costs without the waits a
// busy machine adds to the wall clock.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

// Runs an action and handles events until three rounds in a row neither
// paint nor leave anything to do; measures up to the end of the last round
// that painted.
Timing settled(const std::function<void()>& action) {
    QElapsedTimer clock;
    const double cpuStart = threadCpuMs();
    clock.start();
    action();
    Timing t{clock.nsecsElapsed() / 1e6, threadCpuMs() - cpuStart};
    for (int quiet = 0; quiet < 3;) {
        const int before = counter->paints;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (counter->paints != before) {
            t = {clock.nsecsElapsed() / 1e6, threadCpuMs() - cpuStart};
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return t;
}

void settle() {
    settled([] {});
}

int child(int argc, char* argv[]) {
    Application::prepareEnvironment();
    QApplication qapp(argc, argv);
    PaintCounter paints;
    counter = &paints;
    qapp.installEventFilter(&paints);
    Application app;
    TForm_Home& home = app.home();
    app.start();
    QElapsedTimer wait;
    wait.start();
    while (!(home.windowHandle() && home.windowHandle()->isExposed()) && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    while (wait.elapsed() < 500) // the start-up steps after the first showing
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    settle();

    auto report = [](const char* label, Timing t) {
        std::printf("sample\t%s\t%.3f\t%.3f\n", label, t.wallMs, t.cpuMs);
    };
    QPushButton* showAll = home.leftMenu->section(LeftMenu::RunTimeLibrary).showAll;
    report("first opening of the filter page", settled([&] { showAll->click(); }));
    RtlFilterPage& filters = home.rtl->filterPage();
    auto button = [&](const QString& caption) {
        for (QPushButton* b : filters.letterButtons + filters.categoryButtons)
            if (b->text() == caption)
                return b;
        qFatal("no button %s", qPrintable(caption));
        return static_cast<QPushButton*>(nullptr);
    };
    report("first opening of the list page (\"A\")", settled([&] { button("A")->click(); }));

    // A link name clicked: the hover rule has coloured it, as the mouse does.
    auto openEntry = [&](const QString& name) {
        const RtlEntry* entry = home.rtl->catalogue().entry(name);
        RtlCell* cell = home.rtl->listPage().rows().at(entry->number - 1).name;
        cell->setFontColor(hoverRuleOnMove(cell->fontColor()));
        home.rtl->Label_RTL_Name_2Click(cell);
        cell->setFontColor(hoverRuleOnLeave(cell->fontColor()));
    };
    // The page with the most text: its three files are the largest.
    QString largest;
    qint64 largestSize = -1;
    for (const RtlEntry& e : home.rtl->catalogue().entries()) {
        if (!e.hasPage)
            continue;
        qint64 size = 0;
        for (const QString& relative : {ContentPaths::rtlSnippetRelativePath(e.name),
                                        ContentPaths::rtlOutputRelativePath(e.name),
                                        ContentPaths::rtlDescriptionRelativePath(e.name)})
            size += QFileInfo(ContentPaths::contentFile(relative)).size();
        if (size > largestSize) {
            largest = e.name;
            largestSize = size;
        }
    }
    const QString firstPage = QStringLiteral("AnsiPos");
    report("first opening of the entry page (AnsiPos)", settled([&] { openEntry(firstPage); }));
    const QByteArray largestLabel = "entry page, largest (" + largest.toUtf8() + ")";
    const QByteArray againLabel = "entry page, AnsiPos again";

    const struct {
        const char* label;
        const char* before;
        const char* after;
    } cases[] = {
        {"\"S\" after \"A\"", "A", "S"},
        {"\"Functions\" after \"Q\"", "Q", "Functions"},
        {"\"$\" after \"Functions\"", "Functions", "$"},
    };
    for (int repeat = 0; repeat < warmRepeats; ++repeat) {
        for (const auto& c : cases) {
            showAll->click();
            settle();
            button(QLatin1String(c.before))->click();
            settle();
            // Back to the filter page by the list's "X", as the user goes.
            home.rtl->listPage().BitBtn91->click();
            settle();
            report(c.label, settled([&] { button(QLatin1String(c.after))->click(); }));
        }
        // From the list, as the user comes to an entry.
        for (const auto& [label, name] :
             {std::pair{largestLabel, largest}, std::pair{againLabel, firstPage}}) {
            button(name.startsWith(QLatin1Char('$')) ? QStringLiteral("$") : name.left(1))->click();
            settle();
            report(label.constData(), settled([&] { openEntry(name); }));
        }
    }
    std::fflush(stdout);
    return 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], childFlag) == 0)
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : defaultRuns;
    if (runs < minRuns) {
        std::fprintf(stderr, "usage: bench_rtl_filter [runs >= %d]\n", minRuns);
        return 2;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString platform = env.value(QStringLiteral("QT_QPA_PLATFORM"));

    QStringList order;
    QMap<QString, std::vector<double>> wall;
    QMap<QString, std::vector<double>> cpu;
    for (int run = 0; run < runs; ++run) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(), {QLatin1String(childFlag)});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            std::fprintf(stderr, "run %d failed:\n%s\n", run,
                         process.readAllStandardError().constData());
            return 1;
        }
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() != 4 || fields[0] != "sample")
                continue;
            const QString label = QString::fromUtf8(fields[1]);
            if (!order.contains(label))
                order << label;
            wall[label].push_back(fields[2].toDouble());
            cpu[label].push_back(fields[3].toDouble());
        }
    }

    std::printf("Run Time Library pages, click to settled paint, platform %s, %d runs\n",
                qPrintable(platform), runs);
    std::printf("%-44s %7s %10s %10s %10s\n", "case", "samples", "wall med", "wall min", "cpu med");
    for (const QString& label : order) {
        const std::vector<double>& values = wall[label];
        std::printf("%-44s %7zu %10.1f %10.1f %10.1f\n", qPrintable(label), values.size(),
                    median(values), *std::min_element(values.begin(), values.end()),
                    median(cpu[label]));
    }
    return 0;
}
