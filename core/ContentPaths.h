#pragma once

#include <QString>

// Where the material beside the executable lives.
namespace ContentPaths {

// Folder of the running executable when the content is there ("Code
// Examples" beside it), else ../share/codalune from it when that exists;
// always ending in a separator. Computed at each call.
QString contentRoot();

// ContentRoot followed directly by a relative path as the catalogue writes
// it ("Code Examples/..." or "/Code Examples/..." or "Test Papers\Grade 10\...").
QString contentPath(const QString& relative);

// contentPath made usable on this system: what file operations are given.
QString contentFile(const QString& relative);

// A path written with "\" or "/" separators, made usable on this system:
// on Linux "\" becomes "/" and doubled separators count as one. Names keep
// their spaces, apostrophes and "!".
QString toLocalPath(const QString& path);

// File name of a code example entry: "/" in its caption becomes "&".
QString codeExampleRelativePath(const QString& caption);

// The three files of a Run Time Library entry.
QString rtlSnippetRelativePath(const QString& name);
QString rtlOutputRelativePath(const QString& name);
QString rtlDescriptionRelativePath(const QString& name);
// What an entry's program reads on standard input, for the entries that read.
QString rtlInputRelativePath(const QString& name);

} // namespace ContentPaths
