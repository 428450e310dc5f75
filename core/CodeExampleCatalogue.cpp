#include "core/CodeExampleCatalogue.h"

#include <iterator>

namespace {

// Full-list titles, entry 1 first. Every title ends in five blanks and
// "(VCL)" except entry 44, which has four.
const char* const titles[] = {
    "ShellExecute / Opening Files     (VCL)",
    "Taskbar / Start Menu / Toolbars     (VCL)",
    "HotTrack any Control     (VCL)",
    "HotTrack any Control (a better way)     (VCL)",
    "A better TDateTimePicker     (VCL)",
    "A better way to disable ALT+F4     (VCL)",
    "A global exception handler     (VCL)",
    "A global unit with functions and procedures     (VCL)",
    "A listbox in a cell of a stringgrid     (VCL)",
    "StrUtils     (VCL)",
    "A tricky way to use SetLength()     (VCL)",
    "A little help with Variable PChar's     (VCL)",
    "A More intelligent crypting code     (VCL)",
    "A shareware nag example     (VCL)",
    "A Media Player example     (VCL)",
    "A simple Like function     (VCL)",
    "A way to trim spaces from a string     (VCL)",
    "Abort a Loop by Pressing a Key     (VCL)",
    "About Calling Conventions     (VCL)",
    "Accelerate DataBase Searches     (VCL)",
    "Accept dropped files from Windows Explorer     (VCL)",
    "Access MySQL DB (Standard Delphi Version)     (VCL)",
    "Access a certain part of a GUID     (VCL)",
    "Access components by their name property     (VCL)",
    "Access a remote registry     (VCL)",
    "Access ListBox Items with API     (VCL)",
    "Access the 'recent docs'     (VCL)",
    "Access protected properties     (VCL)",
    "Access the controls of a TRadioGroup     (VCL)",
    "Access current row / column of a TMemo     (VCL)",
    "Access the registry on a network computer     (VCL)",
    "Access the registry using Windows API     (VCL)",
    "Access to some item of TRadioGroup component     (VCL)",
    "Access Paradox tables on CD / read-only drives     (VCL)",
    "Accessing a TForm from a package     (VCL)",
    "Accessing hidden properties     (VCL)",
    "Accessing HotMail from Delphi     (VCL)",
    "Accessing the Windows Registry     (VCL)",
    "Activate / Deactivate the CS AutoPlay     (VCL)",
    "Activate / Deactivate the ScreenSaver immediately     (VCL)",
    "Activate / Deactivate the Screen Saver     (VCL)",
    "Activate Windows 'Start' by Code     (VCL)",
    "Activate Screensaver     (VCL)",
    "Activate copy / paste, DragDrop in a TWebBrowser    (VCL)",
    "DateTime values for different SQL-Server formats     (VCL)",
    "Add a flat/hot track effect for you component     (VCL)",
    "Add #0 to a pascal string     (VCL)",
    "Add a Checkbox to a Standard Dialog Box     (VCL)",
    "Add a bitmap to a menu item     (VCL)",
    "Add a blank WorkSheet to Excel     (VCL)",
    "Add a double-click event to the header of a Listview     (VCL)",
    "Add a button to the Internet Explorer Toolbar     (VCL)",
    "Add a drop shadow to your app under XP     (VCL)",
    "Add a MenuItem to a menu dynamically     (VCL)",
    "Add bitmap to ListView's background     (VCL)",
    "Add a password to a Paradox table     (VCL)",
    "Add bitmap to menu item     (VCL)",
    "Add autocomplete to a TComboBox     (VCL)",
    "Add animated cursors to your program     (VCL)",
    "Add an item to the system of my main form     (VCL)",
    "Add a some forms in Taskbar/Task Manager     (VCL)",
    "Add a procedural type to TList     (VCL)",
    "Add an item to Recent Files     (VCL)",
    "Add bitmap to your menu     (VCL)",
    "Add changeable passwords to your porgram     (VCL)",
    "Add columns to a ListBox     (VCL)",
    "Add controls to TabbedNotebook     (VCL)",
    "Add bitmaps to a menu     (VCL)",
    "Add controls to TabbedNotebook     (VCL)",
    "Add data manually to a tree view, from a Texteditor     (VCL)",
    "Add data to a compiled Exe-file     (VCL)",
    "Add database aliases to BDE at run time     (VCL)",
};
static_assert(std::size(titles) == CodeExampleCatalogue::EntryCount);

// Entries that lead to a demonstration page instead of an example file.
struct DemoEntry {
    int number;
    CodeExampleAction action;
    bool enabled;
};
const DemoEntry demoEntries[] = {
    {1, CodeExampleAction::ShellDemoPage, true},
    {2, CodeExampleAction::TaskbarDemoPage, true},
    {10, CodeExampleAction::Nothing, false},
};

struct PageRow {
    const char* panelName;
    int numbers[9];
};
const PageRow pageRows[] = {
    {"Panel14", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"Panel22", {10, 11, 12, 13, 15, 14, 16, 17, 18}},
    {"Panel27", {19, 20, 21, 22, 23, 25, 24, 26, 34}},
    {"Panel28", {28, 29, 30, 31, 27, 32, 33, 35, 36}},
    {"Panel30", {37, 38, 39, 40, 41, 44, 43, 42, 45}},
    {"Panel35", {46, 47, 49, 50, 52, 54, 53, 51, 48}},
    {"Panel13", {56, 62, 61, 60, 63, 59, 58, 55, 57}},
    {"Panel20", {64, 68, 65, 67, 66, 69, 70, 71, 72}},
};

// Left-menu rows whose text differs from their full-list entry.
struct MenuTitle {
    int number;
    const char* title;
};
const MenuTitle menuTitles[] = {
    {39, "Activate / Deactivate the CD AutoPlay     (VCL)"},
};

QString menuTitleOf(int number) {
    for (const MenuTitle& t : menuTitles) {
        if (t.number == number)
            return QString::fromLatin1(t.title);
    }
    return CodeExampleCatalogue::entry(number).title;
}

} // namespace

const QList<CodeExampleEntry>& CodeExampleCatalogue::entries() {
    static const QList<CodeExampleEntry> list = [] {
        QList<CodeExampleEntry> result;
        for (int i = 0; i < EntryCount; ++i)
            result.append({i + 1, QString::fromLatin1(titles[i])});
        for (const DemoEntry& d : demoEntries) {
            result[d.number - 1].action = d.action;
            result[d.number - 1].enabled = d.enabled;
        }
        return result;
    }();
    return list;
}

const CodeExampleEntry& CodeExampleCatalogue::entry(int number) {
    Q_ASSERT(number >= 1 && number <= EntryCount);
    return entries().at(number - 1);
}

const QList<CodeExampleMenuPage>& CodeExampleCatalogue::menuPages() {
    static const QList<CodeExampleMenuPage> pages = [] {
        QList<CodeExampleMenuPage> result;
        for (const PageRow& row : pageRows) {
            CodeExampleMenuPage page{QString::fromLatin1(row.panelName), {}};
            for (int number : row.numbers)
                page.entries.append({number, menuTitleOf(number)});
            result.append(page);
        }
        return result;
    }();
    return pages;
}

QStringList CodeExampleCatalogue::exampleFileTitles() {
    QStringList result;
    const auto add = [&result](int number, const QString& title) {
        if (entry(number).action == CodeExampleAction::OpenExample && !result.contains(title))
            result.append(title);
    };
    for (const CodeExampleEntry& e : entries())
        add(e.number, e.title);
    for (const CodeExampleMenuPage& page : menuPages()) {
        for (const CodeExampleMenuEntry& e : page.entries)
            add(e.number, e.title);
    }
    return result;
}

CodeExampleText splitCodeExample(const QString& text) {
    CodeExampleText example;
    qsizetype from = 0;
    for (QString& line : example.header) {
        if (from > text.size())
            break;
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        line = text.mid(from, end - from);
        from = end + 1;
    }
    if (from <= text.size())
        example.source = text.mid(from);
    return example;
}
