#include "widgets/RichTextZoom.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace {
// Where each run of text keeps the size it was written with, and whether
// that size is in pixels (text written with a pixel-sized font) or points.
constexpr int DesignedSize = QTextFormat::UserProperty + 1;
constexpr int DesignedInPixels = QTextFormat::UserProperty + 2;

struct Size {
    qreal value;
    bool pixels;
};

Size writtenSize(const QTextCharFormat& format, const QFont& widgetFont) {
    if (format.fontPointSize() > 0)
        return {format.fontPointSize(), false};
    if (format.intProperty(QTextFormat::FontPixelSize) > 0)
        return {qreal(format.intProperty(QTextFormat::FontPixelSize)), true};
    if (widgetFont.pointSizeF() > 0)
        return {widgetFont.pointSizeF(), false};
    return {qreal(widgetFont.pixelSize()), true};
}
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
        Size designed;
    };
    QList<Run> runs;
    QTextDocument* document = edit_->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const Size designed = format.hasProperty(DesignedSize)
                                      ? Size{format.doubleProperty(DesignedSize),
                                             format.boolProperty(DesignedInPixels)}
                                      : writtenSize(format, edit_->font());
            runs.append({fragment.position(), fragment.length(), designed});
        }
    }
    applying_ = true;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const Run& run : runs) {
        QTextCharFormat change;
        change.setProperty(DesignedSize, run.designed.value);
        change.setProperty(DesignedInPixels, run.designed.pixels);
        if (run.designed.pixels)
            change.setProperty(QTextFormat::FontPixelSize,
                               qMax(1, qRound(run.designed.value * factor_)));
        else
            change.setFontPointSize(run.designed.value * factor_);
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(change);
    }
    cursor.endEditBlock();
    applying_ = false;
}
