#include "core/MemoText.h"

namespace {
// Where the piece of a long line starting at `piece` ends: after the last blank
// of its second half, or else where it is full, keeping a surrogate pair together.
qsizetype pieceEnd(const QString& text, qsizetype piece) {
    const qsizetype full = piece + MemoLineLimit;
    const qsizetype half = piece + MemoLineLimit / 2;
    const qsizetype blank = QStringView(text).mid(half, full - half).lastIndexOf(u' ');
    if (blank >= 0)
        return half + blank + 1;
    return text.at(full - 1).isHighSurrogate() ? full - 1 : full;
}
} // namespace

QString memoDisplayText(const QString& text) {
    QString shown;
    qsizetype copied = 0; // the text before this is in `shown`
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        for (qsizetype piece = start; end - piece > MemoLineLimit;) {
            const qsizetype cut = pieceEnd(text, piece);
            shown += QStringView(text).mid(copied, cut - copied);
            shown += QLatin1Char('\n');
            copied = piece = cut;
        }
        start = end + 1;
    }
    if (copied == 0)
        return text;
    shown += QStringView(text).mid(copied);
    return shown;
}
