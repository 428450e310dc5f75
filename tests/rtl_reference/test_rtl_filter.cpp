#include "core/RtlCatalogue.h"
#include "core/RtlFilter.h"

#include <QTest>

class RtlFilterTest : public QObject {
    Q_OBJECT

private slots:
    // Round(W / 27 - 0.5) with halves to the even neighbour.
    void letterButtonWidth_data() {
        QTest::addColumn<int>("groupWidth");
        QTest::addColumn<int>("width");
        QTest::newRow("685") << 685 << 25;
        QTest::newRow("675: 27 x 25, odd quotient") << 675 << 24;
        QTest::newRow("702: 27 x 26, even quotient") << 702 << 26;
        QTest::newRow("540: 27 x 20, even quotient") << 540 << 20;
        QTest::newRow("701") << 701 << 25;
        QTest::newRow("27: 27 x 1, odd quotient") << 27 << 0;
        QTest::newRow("728") << 728 << 26;
        QTest::newRow("729: 27 x 27, odd quotient") << 729 << 26;
    }
    void letterButtonWidth() {
        QFETCH(int, groupWidth);
        QFETCH(int, width);
        QCOMPARE(RtlLayout::letterButtonWidth(groupWidth), width);
    }

    void summaryColumnWidth() {
        QCOMPARE(RtlLayout::summaryColumnWidth(706, 176, 233, false), 297);
        QCOMPARE(RtlLayout::summaryColumnWidth(706, 176, 233, true), 278);
    }

    // Rows 24 px apart from 39 px down, 19 px high, then 10 px of padding.
    void columnHeight() {
        QCOMPARE(RtlLayout::rowTop(0), 39);
        QCOMPARE(RtlLayout::rowTop(2), 87);
        QCOMPARE(RtlLayout::columnHeight(1), 39 + 19 + 10);
        QCOMPARE(RtlLayout::columnHeight(37), 39 + 36 * 24 + 19 + 10);
        QVERIFY(RtlLayout::columnHeight(0) < RtlLayout::columnHeight(1));
    }

    void filtersFlagEveryRow() {
        const RtlCatalogue catalogue;
        const auto& entries = catalogue.entries();
        const QVector<bool> x = RtlFilter::byLetter(entries, QStringLiteral("X"));
        QCOMPARE(x.size(), 449);
        QCOMPARE(RtlFilter::shownCount(x), 2);
        QVERIFY(x[catalogue.entry(QStringLiteral("$X"))->number - 1]);
        QVERIFY(x[catalogue.entry(QStringLiteral("Xor"))->number - 1]);
        QCOMPARE(RtlFilter::shownCount(RtlFilter::byLetter(entries, QStringLiteral("J"))), 0);
        // Case-sensitive: no name starts with a lower-case letter.
        QCOMPARE(RtlFilter::shownCount(RtlFilter::byLetter(entries, QStringLiteral("a"))), 0);
        const QVector<bool> types = RtlFilter::byCategory(entries, QStringLiteral("Types"));
        QCOMPARE(RtlFilter::shownCount(types), 61);
        QVERIFY(!types[catalogue.entry(QStringLiteral("Type"))->number - 1]);
    }
};

QTEST_GUILESS_MAIN(RtlFilterTest)
#include "test_rtl_filter.moc"
