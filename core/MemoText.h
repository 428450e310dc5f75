#pragma once

#include <QString>

// Qt lays out a line with no break opportunity in time that grows with the
// square of its length (a 1 MB line takes over a minute to show), so a memo is
// given no line longer than this.
constexpr qsizetype MemoLineLimit = 10000;

// The text as a memo shows it: lines longer than MemoLineLimit go on in
// further lines, each piece ending after its last blank where the piece has
// one in its second half. Text without such lines comes back unchanged.
QString memoDisplayText(const QString& text);
