#pragma once

#include <functional>

// Start-up measurement hook, used by the benchmarks in bench/. When the
// environment variable CODALUNE_EXIT_AFTER_FIRST_PAINT is set, it prints
//   mapped ms=<first expose of a window> cpu-ms=<processor time used> rss-kb=<resident memory>
//   first-paint ms=<first painted frame> cpu-ms=... rss-kb=... vmhwm-kb=<peak resident memory>
// to standard output, then runs afterFirstPaint if given (which must end the
// application itself) or ends the process at once with code 0 (no teardown). Otherwise it does nothing.
// Times count from CODALUNE_BENCH_T0_NS (the monotonic clock, in ns, read by
// the benchmark just before it started this process) or else from the
// process's start as the system records it (10 ms steps).
// Call it after the QApplication exists and before any window is shown.
void installFirstPaintProbe(std::function<void()> afterFirstPaint = {});

// Milliseconds on the probe's clock (see above); -1 if unknown.
double probeClockMs();
// Processor time this process has used (all threads), in ms; -1 if unknown.
// Unlike the clock, it hardly grows when other programs load the machine.
double cpuMs();
// Resident and peak resident memory of this process in kB; -1 if unknown.
long long residentKb();
long long peakResidentKb();
