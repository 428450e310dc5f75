#include "core/RtlFilter.h"

#include <algorithm>
#include <cmath>

namespace RtlFilter {

QVector<bool> byLetter(const QVector<RtlEntry>& entries, const QString& letter) {
    QVector<bool> rows(entries.size());
    for (int i = 0; i < entries.size(); ++i)
        rows[i] = RtlCatalogue::matchesLetter(entries[i].name, letter);
    return rows;
}

QVector<bool> byCategory(const QVector<RtlEntry>& entries, const QString& categoryButton) {
    QVector<bool> rows(entries.size());
    for (int i = 0; i < entries.size(); ++i)
        rows[i] = RtlCatalogue::matchesCategory(entries[i].type, categoryButton);
    return rows;
}

int shownCount(const QVector<bool>& rows) {
    return int(std::count(rows.cbegin(), rows.cend(), true));
}

} // namespace RtlFilter

namespace RtlLayout {

int letterButtonWidth(int groupWidth) {
    const double x = double(groupWidth) / LetterButtonCount - 0.5;
    const double floor = std::floor(x);
    const double fraction = x - floor;
    if (fraction > 0.5)
        return int(floor) + 1;
    if (fraction < 0.5)
        return int(floor);
    // A half goes to the even neighbour.
    return std::fmod(floor, 2.0) == 0 ? int(floor) : int(floor) + 1;
}

int columnHeight(int shownRows) {
    const int lastBottom = shownRows > 0 ? rowTop(shownRows - 1) + CellHeight : FirstRowTop - 5;
    return lastBottom + ColumnBottomPadding;
}

bool verticalScrollBarShows(int contentHeight, int pageHeight) {
    return contentHeight > pageHeight;
}

int summaryColumnWidth(int pageWidth, int typeWidth, int nameWidth, bool scrollBarShows) {
    return pageWidth - typeWidth - nameWidth - (scrollBarShows ? ScrollBarWidth : 0);
}

} // namespace RtlLayout
