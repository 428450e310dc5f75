#pragma once

#include "core/RtlCatalogue.h"

#include <QObject>
#include <QVector>

class ClickLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QWidget;
class RtlCell;
class RtlColumn;

// The Run Time Library list page ScrollBox_RTL2: caption bar, topic bar and
// the Type, Name and Summary columns with one cell per catalogue entry.
class RtlListPage : public QObject {
    Q_OBJECT
public:
    RtlListPage(QScrollArea* box, const RtlCatalogue& catalogue);

    // Shows exactly the rows flagged, a row's three cells together; the
    // Type and Name columns then fit their shown cells. False when none shows.
    bool showRows(const QVector<bool>& rows);
    // The Summary column: what Type and Name leave of the page, 19 px less
    // while the vertical scroll bar shows.
    void applySummaryWidthRule();
    bool verticalScrollBarShows() const;
    // Scrolls the row (index into rows()) into view and marks its cells for a
    // moment; a new mark ends the one before.
    void markRow(int index);
    int markedRow() const { return marked_; }

    struct Row {
        RtlCell* type;
        RtlCell* name;
        RtlCell* summary;
    };
    const QVector<Row>& rows() const { return rows_; }

    QScrollArea* ScrollBox_RTL2;
    ClickLabel* Panel82;
    QPushButton* BitBtn91;
    ClickLabel* Label_RTLTopic;
    RtlColumn* Panel89;         // Type
    RtlColumn* Panel91;         // Name
    RtlColumn* pnl_RTL_Summary; // Summary

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int contentHeight() const;
    // The page's content follows the scroll box's width and the columns' height.
    void fitContent();

    void setRowMarked(int index, bool marked);

    QVector<Row> rows_;
    QTimer* markTimer_;
    int marked_ = -1;
};
