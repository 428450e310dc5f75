#include "core/TextSaving.h"

#include <QFileInfo>
#include <QSaveFile>

bool canEncode(const QString& text, TextEncoding encoding) {
    const DecodedText readBack = decodeText(encodeText({text, encoding, LineBreak::Lf}));
    // An ANSI text that starts like a byte-order mark would be read back in
    // another encoding, which counts as not holding it.
    return readBack.encoding == encoding && readBack.text == text;
}

EncodedForSave encodeForSave(DecodedText text) {
    text.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    EncodedForSave result;
    if (!canEncode(text.text, text.encoding)) {
        text.encoding = TextEncoding::Utf8;
        result.switchedToUtf8 = true;
    }
    result.bytes = encodeText(text);
    return result;
}

QString withDefaultSuffix(const QString& path, const QString& suffix) {
    if (path.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + suffix;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorText)
            *errorText = openFailureReason(path, file.errorString());
        return false;
    }
    const bool written = file.write(bytes) == bytes.size() && file.commit();
    if (!written && errorText)
        *errorText = file.errorString();
    return written;
}

QString openFailureReason(const QString& path, const QString& saveFileReason) {
    // A save file words a read-only target its own way; opening the target
    // itself, for appending so nothing changes, gives the system's reason.
    QFile target(path);
    if (target.exists() && !target.open(QIODevice::WriteOnly | QIODevice::Append))
        return target.errorString();
    return saveFileReason;
}
