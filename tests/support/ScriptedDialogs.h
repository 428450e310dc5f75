#pragma once

#include "widgets/FileDialogs.h"

#include <QList>

// Test double of the file dialogs: answers from queues and records what was
// asked. While it lives it is the application's FileDialogs.
class ScriptedDialogs : public FileDialogs {
public:
    struct Asked {
        QString kind; // "open", "save" or "confirm"
        QString title;
        QStringList filters;
        QString defaultSuffix;
        bool mustExist = false; // open dialogs only
    };
    QList<Choice> answers;      // next open/save answers; empty: cancelled
    QList<bool> confirmAnswers; // next confirm answers; empty: no
    QList<Asked> asked;

    ScriptedDialogs() { FileDialogs::setInstance(this); }
    ~ScriptedDialogs() override { FileDialogs::setInstance(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    Choice openFile(QWidget*, const QString& title, const QStringList& filters,
                    Existence existence) override {
        asked.append(
            {QStringLiteral("open"), title, filters, QString(), existence == Existence::MustExist});
        return next();
    }
    Choice saveFile(QWidget*, const QString& title, const QStringList& filters,
                    const QString& defaultSuffix) override {
        asked.append({QStringLiteral("save"), title, filters, defaultSuffix});
        return next();
    }
    bool confirm(QWidget*, const QString& question) override {
        asked.append({QStringLiteral("confirm"), question, {}, QString()});
        return confirmAnswers.isEmpty() ? false : confirmAnswers.takeFirst();
    }

private:
    Choice next() { return answers.isEmpty() ? Choice() : answers.takeFirst(); }
};
