#pragma once

#include <QByteArray>
#include <QString>

// Text files are read whole and decoded by their byte-order mark; without
// one, in the system's ANSI code page. What was found is kept so a later
// save can write the file back the same way.
enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };
enum class LineBreak { CrLf, Lf, Cr };

struct DecodedText {
    QString text; // lines joined by "\n", no byte-order mark
    TextEncoding encoding = TextEncoding::Ansi;
    LineBreak lineBreak = LineBreak::CrLf;
};

// Name of the ANSI code page for QStringDecoder/QStringEncoder: the real
// one on Windows, Windows-1252 elsewhere.
QByteArray ansiCodePageName();

DecodedText decodeText(const QByteArray& bytes);
QByteArray encodeText(const DecodedText& text);

// Reads and decodes a whole file. On failure returns false and sets the
// system's reason in errorText.
bool readTextFile(const QString& path, DecodedText& out, QString* errorText = nullptr);
