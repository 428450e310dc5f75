#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What clicking a catalogue entry does.
enum class CodeExampleAction {
    OpenExample,     // load the example file into the code display
    ShellDemoPage,   // the file and shell demonstration page
    TaskbarDemoPage, // the taskbar and Start-button demonstration page
    Nothing,         // a demonstration entry that is disabled
};

struct CodeExampleEntry {
    int number = 0; // 1 to 72, the place in the full list
    QString title;  // visible text, header caption and key of the example file
    CodeExampleAction action = CodeExampleAction::OpenExample;
    bool enabled = true;
};

// One row of a left-menu page: the full-list entry it stands for and the
// text it shows, which is that entry's title except where the menu differs.
struct CodeExampleMenuEntry {
    int number = 0;
    QString title;
};

struct CodeExampleMenuPage {
    QString panelName;
    QList<CodeExampleMenuEntry> entries; // top to bottom
};

// The fixed list of code examples: the full list, the eight pages of the
// left-menu section and the example files they name.
class CodeExampleCatalogue {
public:
    static constexpr int EntryCount = 72;

    // Entries 1 to 72 in list order.
    static const QList<CodeExampleEntry>& entries();
    // The entry numbered 1 to 72.
    static const CodeExampleEntry& entry(int number);

    // The left-menu pages in the order the "Next" button steps through them.
    static const QList<CodeExampleMenuPage>& menuPages();

    // Every distinct title that opens an example file, full list first, then
    // the titles only the left menu shows. One file exists per title.
    static QStringList exampleFileTitles();
};

// An example file: its three header lines (author, e-mail address, website)
// and the source text after them; missing header lines are empty.
struct CodeExampleText {
    QString header[3];
    QString source;
};
CodeExampleText splitCodeExample(const QString& text);
