#pragma once

// The table both "Open link" commands walk: one row per entry, named by its
// left-menu label, with what "Open link in your default app" hands the shell.
// "Open link in app" performs the named label's own click action.
namespace OpenLinkTable {

enum class Target {
    LocalFile, // ContentRoot + a relative path
    Address,   // an online address
    EntryPage, // the online address the entry's own click action opens
    Hint,      // the entry's Hint, unchanged
    None,      // nothing to open: the command does nothing for this row
};

struct Row {
    const char* entry; // left-menu label
    Target target;
    const char* text; // relative path or address; unused for the other kinds
};

const Row* rows();
int rowCount();

} // namespace OpenLinkTable
