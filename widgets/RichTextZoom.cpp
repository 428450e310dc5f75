#include "widgets/RichTextZoom.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace {
// Where each run of text keeps the size it was written with.
constexpr int DesignedSize = QTextFormat::UserProperty + 1;
} // namespace

RichTextZoom::RichTextZoom(QTextEdit* edit) : QObject(edit), edit_(edit) {
    connect(edit->document(), &QTextDocument::contentsChange, this, [this] {
        if (applying_ || pending_ || qFuzzyCompare(factor_, 1.0))
            return;
        // Not inside the change notification: the document is still settling.
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            apply();
        });
    });
}

void RichTextZoom::setFactor(qreal factor) {
    factor_ = factor;
    apply();
}

void RichTextZoom::apply() {
    struct Run {
        int position;
        int length;
        qreal designed;
    };
    QList<Run> runs;
    const qreal widgetSize = edit_->font().pointSizeF();
    QTextDocument* document = edit_->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            qreal designed = format.doubleProperty(DesignedSize);
            if (designed <= 0)
                designed = format.fontPointSize() > 0 ? format.fontPointSize() : widgetSize;
            runs.append({fragment.position(), fragment.length(), designed});
        }
    }
    applying_ = true;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const Run& run : runs) {
        QTextCharFormat change;
        change.setProperty(DesignedSize, run.designed);
        change.setFontPointSize(run.designed * factor_);
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(change);
    }
    cursor.endEditBlock();
    applying_ = false;
}
