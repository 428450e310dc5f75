#include "core/MemoText.h"

namespace {
bool hasLongLine(const QString& text) {
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        if (end - start > MemoLineLimit)
            return true;
        start = end + 1;
    }
    return false;
}
} // namespace

QString memoDisplayText(const QString& text) {
    if (!hasLongLine(text))
        return text;
    QString shown;
    shown.reserve(text.size() + text.size() / MemoLineLimit + 1);
    qsizetype lineStart = 0; // where the current line's next piece starts
    for (qsizetype at = 0; at <= text.size(); ++at) {
        const bool lineEnds = at == text.size() || text.at(at) == QLatin1Char('\n');
        if (!lineEnds && at - lineStart < MemoLineLimit)
            continue;
        if (lineEnds) {
            shown += QStringView(text).mid(lineStart, at - lineStart + (at < text.size()));
            lineStart = at + 1;
            continue;
        }
        // The piece is full: end it after the last blank of its second half, or
        // else where it is full, keeping a surrogate pair together.
        const qsizetype half = lineStart + MemoLineLimit / 2;
        const qsizetype blank = QStringView(text).mid(half, at - half).lastIndexOf(u' ');
        qsizetype cut = blank >= 0 ? half + blank + 1 : at;
        if (blank < 0 && text.at(cut - 1).isHighSurrogate())
            --cut;
        shown += QStringView(text).mid(lineStart, cut - lineStart);
        shown += QLatin1Char('\n');
        lineStart = cut;
        at = cut - 1;
    }
    return shown;
}
