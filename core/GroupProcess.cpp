#include "core/GroupProcess.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

GroupProcess::GroupProcess(QObject* parent) : QProcess(parent) {
#ifdef Q_OS_UNIX
    // Runs in the child between fork and exec: only async-signal-safe calls.
    setChildProcessModifier([] {
        ::setpgid(0, 0);
#ifdef Q_OS_LINUX
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    });
#endif
    connect(this, &QProcess::started, this, [this] { group_ = processId(); });
    // Whatever the child left behind in its group goes with it.
    connect(this, &QProcess::finished, this, [this] { endGroup(); });
}

GroupProcess::~GroupProcess() {
    endGroup();
    if (state() != NotRunning)
        waitForFinished(2000);
}

void GroupProcess::endGroup() {
#ifdef Q_OS_UNIX
    if (group_ > 0)
        ::kill(pid_t(-group_), SIGKILL);
    if (state() != NotRunning)
        kill(); // also when asked before the start was reported
    if (state() == NotRunning)
        group_ = 0; // the group is gone; its number may be given out again
#else
    kill();
#endif
}
