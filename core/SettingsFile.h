#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// The one user setting, whether the main window starts maximised, kept in
// "Settings.txt": ASCII lines ended by CR LF, of which only the first is read.
namespace SettingsFile {

// A bare relative name: resolved against the process's current folder.
inline const QString FileName = QStringLiteral("Settings.txt");

// What the first line asks of the main window.
enum class StartState { Normal, Maximised, Unchanged };

// The first line of a file's bytes: up to the first CR or LF, or all of it.
QByteArray firstLine(const QByteArray& content);
// "1" maximised, "0" normal, compared exactly; anything else leaves the state.
StartState startStateOf(const QByteArray& content);

// The file a first start creates ("1" then "0"), and the one "Save" writes.
QByteArray firstStartContent();
QByteArray savedContent(bool maximised);

// The screen-size rule: exactly 1024 x 768 pixels maximises the main window.
bool screenAsksMaximised(const QSize& screen);

// A failed file operation: which one, the path and the system's reason.
struct Failure {
    enum Kind { None, Open, Create };
    Kind kind = None;
    QString path;
    QString reason;
    bool failed() const { return kind != None; }
};

struct ReadResult {
    StartState state = StartState::Unchanged;
    Failure failure;
};

// Reads the start state from the file's first line.
ReadResult read(const QString& path);
// Creates the first-start file when no file of that name exists.
Failure createIfMissing(const QString& path);
// Replaces the file with the one line of the setting; the old file is
// replaced only after the new one is completely written.
Failure save(const QString& path, bool maximised);

} // namespace SettingsFile
