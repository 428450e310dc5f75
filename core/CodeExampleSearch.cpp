#include "core/CodeExampleSearch.h"

#include "core/CodeExampleCatalogue.h"

namespace CodeExampleSearch {

QString lowerAscii(const QString& text) {
    QString lowered = text;
    for (QChar& c : lowered) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lowered;
}

bool matches(const QString& title, const QString& searchText) {
    return searchText.isEmpty() ||
           lowerAscii(title).contains(lowerAscii(searchText), Qt::CaseSensitive);
}

QList<int> visibleEntries(const QString& searchText) {
    QList<int> numbers;
    for (const CodeExampleEntry& entry : CodeExampleCatalogue::entries()) {
        if (matches(entry.title, searchText))
            numbers.append(entry.number);
    }
    return numbers;
}

} // namespace CodeExampleSearch
