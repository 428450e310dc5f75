#pragma once

#include <QList>
#include <QString>

// The search of the code example list: a contiguous substring of the
// lower-cased title, where lower-casing maps only A to Z; blanks count.
namespace CodeExampleSearch {

// Maps the letters A to Z to a to z and leaves every other character as it is.
QString lowerAscii(const QString& text);

// Whether a title is shown for the search text; an empty text shows every title.
bool matches(const QString& title, const QString& searchText);

// The numbers (1 to 72) of the catalogue entries the search text shows, in order.
QList<int> visibleEntries(const QString& searchText);

} // namespace CodeExampleSearch
