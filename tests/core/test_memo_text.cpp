#include "core/MemoText.h"

#include <QTest>

namespace {
QList<qsizetype> lineLengths(const QString& text) {
    QList<qsizetype> lengths;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lengths << line.size();
    return lengths;
}
} // namespace

class MemoTextTest : public QObject {
    Q_OBJECT
private slots:
    void linesAreShownInPiecesOfAtMost10000Characters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qsizetype>>("lengths");
        const QString w = QStringLiteral("w");
        // Words of nine letters and a blank: the last blank of a 10,000-character piece
        // is its last character.
        const QString prose = QStringLiteral("abcdefghi ").repeated(2500);
        const QString pair = QStringLiteral("\U0001D11E"); // one character, two UTF-16 units

        QTest::newRow("short lines") << QStringLiteral("one\ntwo\n") << QList<qsizetype>{3, 3, 0};
        QTest::newRow("exactly 10000") << w.repeated(10000) << QList<qsizetype>{10000};
        QTest::newRow("no blank: hard pieces")
            << w.repeated(25000) << QList<qsizetype>{10000, 10000, 5000};
        QTest::newRow("after the last blank") << prose << QList<qsizetype>{10000, 10000, 5000};
        QTest::newRow("blank too early is not used")
            << QStringLiteral("ab ") + w.repeated(12000) << QList<qsizetype>{10000, 2003};
        QTest::newRow("other lines untouched")
            << QStringLiteral("top\n") + w.repeated(10001) + QStringLiteral("\nend")
            << QList<qsizetype>{3, 10000, 1, 3};
        QTest::newRow("surrogate pair kept whole")
            << w.repeated(9999) + pair + w.repeated(10) << QList<qsizetype>{9999, 12};
    }
    void linesAreShownInPiecesOfAtMost10000Characters() {
        QFETCH(QString, text);
        QFETCH(QList<qsizetype>, lengths);
        const QString shown = memoDisplayText(text);
        QCOMPARE(lineLengths(shown), lengths);
        // Only line ends are added: the text itself is all there, in order.
        QCOMPARE(QString(shown).remove(QLatin1Char('\n')), QString(text).remove(QLatin1Char('\n')));
    }
};

QTEST_APPLESS_MAIN(MemoTextTest)
#include "test_memo_text.moc"
