#pragma once

#include <functional>

class Host;

// Web display measurement for bench/. When CODALUNE_BENCH_WEB_PAGES holds
// entries separated by '|', returns a step for installFirstPaintProbe that
// opens each in turn and prints
//   web-page ms=<request to the first paint of the loaded page> load-ms=<request
//   to loadFinished> placeholder-ms=<request to the drawn placeholder's first
//   paint, -1 if none showed> stall-ms=<longest time the event loop was busy
//   between the placeholder's paint and the page's> cpu-ms=<this process's
//   processor time for it> helpers-cpu-ms=<processor time of the engine's
//   helper processes so far> rss-kb=<resident memory> <entry>
// then exits (code 1 if a page fails). An entry is a page path, opened through
// Host::ShowWebPage, or "click:" and the object name of a button of the main
// window, which is clicked. Otherwise returns an empty step.
std::function<void()> webPageProbe(Host& host);
