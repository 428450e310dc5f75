#pragma once

// Start-up measurement hook. When the environment variable
// CODALUNE_EXIT_AFTER_FIRST_PAINT is set, the first painted frame of any
// widget prints one line to standard output,
//   first-paint ms=<since process start> vmhwm-kb=<peak resident memory>
// and the application exits with code 0. Otherwise it does nothing.
// Call it after the QApplication exists and before the main window is shown.
void installFirstPaintProbe();
