#include "core/TextDecoding.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

QByteArray ansiCodePageName() {
#ifdef Q_OS_WIN
    return "windows-" + QByteArray::number(uint(GetACP()));
#else
    return "windows-1252";
#endif
}

static QString decodeAnsi(const QByteArray& bytes) {
    QStringDecoder decoder(ansiCodePageName().constData());
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

// The first line end found decides the style; files without one get CR LF.
static LineBreak detectLineBreak(const QString& text) {
    const auto end = std::find_if(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('\r') || c == QLatin1Char('\n');
    });
    if (end == text.cend())
        return LineBreak::CrLf;
    const qsizetype i = end - text.cbegin();
    if (text.at(i) == QLatin1Char('\n'))
        return LineBreak::Lf;
    if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
        return LineBreak::CrLf;
    return LineBreak::Cr;
}

// Line ends are changed in one pass: QString::replace moves the rest of the
// text for every 1024 matches, which takes minutes on a file of 50 MB.
static QString withLfLineEnds(const QString& text) {
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (const QChar* from = text.cbegin(); from != text.cend(); ++from) {
        if (*from != QLatin1Char('\r')) {
            *to++ = *from;
            continue;
        }
        *to++ = QLatin1Char('\n');
        if (from + 1 != text.cend() && from[1] == QLatin1Char('\n'))
            ++from;
    }
    out.truncate(to - out.constData());
    return out;
}

static QString withLineEnds(const QString& text, QLatin1String lineEnd) {
    if (lineEnd == QLatin1String("\n"))
        return text;
    QString out;
    out.reserve(text.size() + text.count(QLatin1Char('\n')) * (lineEnd.size() - 1));
    qsizetype from = 0;
    for (qsizetype end; (end = text.indexOf(QLatin1Char('\n'), from)) >= 0; from = end + 1)
        out.append(QStringView(text).mid(from, end - from)).append(lineEnd);
    out.append(QStringView(text).mid(from));
    return out;
}

// The file's own mark is already cut off: a further U+FEFF is text, which
// the decoder would otherwise drop as a mark.
static QString decodeAfterMark(QStringConverter::Encoding encoding, const QByteArray& body) {
    return QStringDecoder(encoding, QStringConverter::Flag::ConvertInitialBom).decode(body);
}

DecodedText decodeText(const QByteArray& bytes) {
    DecodedText out;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        out.encoding = TextEncoding::Utf8;
        text = decodeAfterMark(QStringConverter::Utf8, bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        out.encoding = TextEncoding::Utf16LE;
        text = decodeAfterMark(QStringConverter::Utf16LE, bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        out.encoding = TextEncoding::Utf16BE;
        text = decodeAfterMark(QStringConverter::Utf16BE, bytes.mid(2));
    } else {
        text = decodeAnsi(bytes);
    }
    out.lineBreak = detectLineBreak(text);
    out.text = withLfLineEnds(text);
    return out;
}

QByteArray encodeText(const DecodedText& text) {
    static const char* const lineEnds[] = {"\r\n", "\n", "\r"};
    const QString body = withLineEnds(text.text, QLatin1String(lineEnds[int(text.lineBreak)]));
    switch (text.encoding) {
    case TextEncoding::Utf8:
        return QByteArray("\xEF\xBB\xBF") + body.toUtf8();
    case TextEncoding::Utf16LE:
        return QByteArray("\xFF\xFE") + QStringEncoder(QStringConverter::Utf16LE).encode(body);
    case TextEncoding::Utf16BE:
        return QByteArray("\xFE\xFF") + QStringEncoder(QStringConverter::Utf16BE).encode(body);
    case TextEncoding::Ansi:
        break;
    }
    QStringEncoder encoder(ansiCodePageName().constData());
    return encoder.isValid() ? QByteArray(encoder.encode(body)) : body.toLatin1();
}

bool readTextFile(const QString& path, DecodedText& out, QString* errorText) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    out = decodeText(file.readAll());
    return true;
}
