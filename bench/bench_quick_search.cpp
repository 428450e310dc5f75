// Times the quick search in the running main window over the whole index:
// from a key press in the search field to the updated, painted result list,
// for a one-letter, a three-letter and a two-word query; and building the
// index from every topic's source.
//
//   bench_quick_search [runs]     (default 31; QT_QPA_PLATFORM picks the platform)

#include "app/Application.h"
#include "app/QuickSearch.h"
#include "app/Unit_Home.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Figures {
    double median = 0;
    double worst = 0;
};

Figures summary(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

// Runs the action, then lets the window settle (layout and paint), timing both.
double timeOnce(const std::function<void()>& action) {
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    action();
    QApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    Application::prepareEnvironment();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 31;

    TForm_Home home;
    home.show();
    if (!QTest::qWaitForWindowExposed(&home))
        return 1;
    QuickSearch* search = home.quickSearch;

    // Building: the first run reads the content files cold from the cache's view.
    std::vector<double> builds;
    int items = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        const auto index = QuickSearch::buildIndex(search->sources());
        builds.push_back(double(clock.nsecsElapsed()) / 1e6);
        items = index->size();
    }
    const double firstBuild = builds.front();
    const Figures build = summary(builds);
    std::printf("index: %d items\n", items);
    std::printf("build index: first %.1f ms, median %.1f ms, worst %.1f ms (target 150 ms)\n",
                firstBuild, build.median, build.worst);

    search->open();
    search->waitForIndex();
    auto* field = search->findChild<QLineEdit*>(QStringLiteral("QuickSearchField"));
    auto* results = search->findChild<QListWidget*>(QStringLiteral("QuickSearchResults"));

    struct Query {
        const char* name;
        const char* typedBefore; // already in the field
        Qt::Key key;             // the key press timed
    };
    const Query queries[] = {
        {"one letter (\"s\")", "", Qt::Key_S},
        {"three letters (\"str\")", "st", Qt::Key_R},
        {"two words (\"file read\")", "file rea", Qt::Key_D},
    };
    for (const Query& q : queries) {
        std::vector<double> ms;
        int shown = 0;
        for (int i = 0; i < runs; ++i) {
            field->setText(QLatin1String(q.typedBefore));
            ms.push_back(timeOnce([&] { QTest::keyClick(field, q.key); }));
            shown = results->count();
        }
        const Figures f = summary(ms);
        // The ranking alone, to tell it from making and painting the list.
        std::vector<double> rankMs;
        const QString whole = field->text();
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer clock;
            clock.start();
            const auto hits = search->index()->search(whole, 50);
            rankMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        std::printf("key press to result list, %s: median %.2f ms, worst %.2f ms, %d results "
                    "(ranking alone: median %.2f ms) (target 5 ms)\n",
                    q.name, f.median, f.worst, shown, summary(rankMs).median);
    }
    return 0;
}
