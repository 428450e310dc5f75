#pragma once

#include <functional>

class Host;

// Web display measurement for bench/. When CODALUNE_BENCH_WEB_PAGES holds
// page paths separated by '|', returns a step for installFirstPaintProbe that
// opens each page in turn through Host::ShowWebPage and prints
//   web-page ms=<request to the first paint of the loaded page> load-ms=<request
//   to loadFinished> rss-kb=<resident memory> <path>
// then exits (code 1 if a page fails). Otherwise returns an empty step.
std::function<void()> webPageProbe(Host& host);
