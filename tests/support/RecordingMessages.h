#pragma once

#include "widgets/Messages.h"

#include <QStringList>

// Test double of the message boxes: records what would be shown instead of
// opening a modal box. While it lives it is the application's Messages.
class RecordingMessages : public Messages {
public:
    QStringList messages; // plain message boxes
    QStringList errors;   // standard error boxes

    RecordingMessages() { Messages::setInstance(this); }
    ~RecordingMessages() override { Messages::setInstance(nullptr); }
    RecordingMessages(const RecordingMessages&) = delete;
    RecordingMessages& operator=(const RecordingMessages&) = delete;

    void showMessage(const QString& text) override { messages << text; }
    void showError(const QString& text) override { errors << text; }
};
