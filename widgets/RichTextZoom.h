#pragma once

#include <QObject>

class QTextEdit;

// Zoom for a rich-text display whose text carries explicit point sizes,
// which QTextEdit's own zoom leaves alone: every run of text is shown at its
// designed size times the factor. New text is scaled as it arrives, so the
// factor holds for the rest of the run.
class RichTextZoom : public QObject {
    Q_OBJECT
public:
    explicit RichTextZoom(QTextEdit* edit);

    void setFactor(qreal factor);
    qreal factor() const { return factor_; }

private:
    void apply();

    QTextEdit* edit_;
    qreal factor_ = 1.0;
    bool applying_ = false;
    bool pending_ = false;
};
