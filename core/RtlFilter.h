#pragma once

#include "core/RtlCatalogue.h"

#include <QString>
#include <QVector>

// Which rows of the Run Time Library list a filter shows: one flag per
// catalogue row, in list order.
namespace RtlFilter {
QVector<bool> byLetter(const QVector<RtlEntry>& entries, const QString& letter);
QVector<bool> byCategory(const QVector<RtlEntry>& entries, const QString& categoryButton);
int shownCount(const QVector<bool>& rows);
} // namespace RtlFilter

// Sizes of the Run Time Library filter and list pages, in design pixels.
namespace RtlLayout {

// Filter page: 27 touching letter buttons, the first 3 px from the left.
inline constexpr int LetterButtonCount = 27;
inline constexpr int LetterButtonsLeft = 3;
// Round(W / 27 - 0.5) with halves rounded to the even neighbour: W div 27,
// except n - 1 when W is 27 times an odd n.
int letterButtonWidth(int groupWidth);

// List page: three columns below the caption and topic bars.
inline constexpr int ColumnsTop = 85;
inline constexpr int TypeColumnLeft = 0;
inline constexpr int TypeColumnWidth = 176;
inline constexpr int NameColumnLeft = 176;
inline constexpr int NameColumnWidth = 233;
inline constexpr int SummaryColumnLeft = 408;
inline constexpr int ColumnHeaderHeight = 33;
// Cells: 19 px high, 10 px in from the left, one every 24 px from 39 px down.
inline constexpr int FirstRowTop = 39;
inline constexpr int RowPitch = 24;
inline constexpr int CellHeight = 19;
inline constexpr int CellLeft = 10;
inline constexpr int ColumnBottomPadding = 10;
inline constexpr int ScrollBarWidth = 19;

inline constexpr int rowTop(int shownIndex) {
    return FirstRowTop + RowPitch * shownIndex;
}
// What a column grows or shrinks to: its last shown cell (or the space above
// row 1 when none is shown) plus the bottom padding.
int columnHeight(int shownRows);
// A scrolling page shows its vertical bar when its content is taller.
bool verticalScrollBarShows(int contentHeight, int pageHeight);
// The Summary column takes what the Type and Name columns leave of the page,
// less the scroll bar while it shows.
int summaryColumnWidth(int pageWidth, int typeWidth, int nameWidth, bool scrollBarShows);

} // namespace RtlLayout
