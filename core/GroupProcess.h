#pragma once

#include <QProcess>

// A child process started in a process group of its own, so that ending it
// also ends every process it started (the compiler's assembler and linker, or
// whatever a user's program starts). On Linux the child also ends when the
// application dies without ending it.
class GroupProcess : public QProcess {
    Q_OBJECT
public:
    explicit GroupProcess(QObject* parent = nullptr);
    ~GroupProcess() override; // ends the group and waits for the child

    // Ends the child and everything in its group at once.
    void endGroup();

private:
    qint64 group_ = 0; // the child's process id, which is its group's id
};
