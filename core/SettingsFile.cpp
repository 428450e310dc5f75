#include "core/SettingsFile.h"

#include "core/TextSaving.h"

#include <QFile>
#include <QSaveFile>

namespace SettingsFile {

namespace {

// Only the first line counts, and "1" and "0" are one character: reading a
// little more than a line end is enough to decide, however large the file.
constexpr qint64 ReadLimit = 4096;

Failure failure(Failure::Kind kind, const QString& path, const QString& reason) {
    Failure f;
    f.kind = kind;
    f.path = path;
    f.reason = reason;
    return f;
}

Failure writeWhole(const QString& path, const QByteArray& content) {
    // Unbuffered, so a short write (a full disk) shows in write()'s count:
    // buffered, Qt 6.4 drops the rest at commit and still reports success.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(Failure::Create, path, openFailureReason(path, file.errorString()));
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(Failure::Create, path, reason);
    }
    if (!file.commit())
        return failure(Failure::Create, path, file.errorString());
    return Failure();
}

} // namespace

QByteArray firstLine(const QByteArray& content) {
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (content[i] == '\r' || content[i] == '\n')
            return content.left(i);
    }
    return content;
}

StartState startStateOf(const QByteArray& content) {
    const QByteArray line = firstLine(content);
    if (line == "1")
        return StartState::Maximised;
    if (line == "0")
        return StartState::Normal;
    return StartState::Unchanged;
}

QByteArray firstStartContent() {
    return QByteArrayLiteral("1\r\n0\r\n");
}

QByteArray savedContent(bool maximised) {
    return maximised ? QByteArrayLiteral("1\r\n") : QByteArrayLiteral("0\r\n");
}

bool screenAsksMaximised(const QSize& screen) {
    return screen == QSize(1024, 768);
}

ReadResult read(const QString& path) {
    ReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.failure = failure(Failure::Open, path, file.errorString());
        return result;
    }
    const QByteArray head = file.read(ReadLimit);
    if (file.error() != QFileDevice::NoError) {
        result.failure = failure(Failure::Open, path, file.errorString());
        return result;
    }
    result.state = startStateOf(head);
    return result;
}

Failure createIfMissing(const QString& path) {
    if (QFile::exists(path))
        return Failure();
    return writeWhole(path, firstStartContent());
}

Failure save(const QString& path, bool maximised) {
    return writeWhole(path, savedContent(maximised));
}

} // namespace SettingsFile
