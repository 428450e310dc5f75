#pragma once

#include <functional>

// Start-up measurement hook, used by the benchmarks in bench/. When the
// environment variable CODALUNE_EXIT_AFTER_FIRST_PAINT is set, it prints
//   mapped ms=<first expose of a window> rss-kb=<resident memory then>
//   first-paint ms=<first painted frame> rss-kb=<resident memory> vmhwm-kb=<peak>
// to standard output, then runs afterFirstPaint if given (which must end the
// application itself) or exits with code 0. Otherwise it does nothing.
// Times count from CODALUNE_BENCH_T0_NS (the monotonic clock, in ns, read by
// the benchmark just before it started this process) or else from the
// process's start as the system records it (10 ms steps).
// Call it after the QApplication exists and before any window is shown.
void installFirstPaintProbe(std::function<void()> afterFirstPaint = {});

// Milliseconds on the probe's clock (see above); -1 if unknown.
double probeClockMs();
// Resident and peak resident memory of this process in kB; -1 if unknown.
long long residentKb();
long long peakResidentKb();
