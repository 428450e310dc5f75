#pragma once

#include "core/TextDecoding.h"

#include <QByteArray>
#include <QString>

// Writing a text file back: in the encoding found at its last load when that
// encoding holds every character, otherwise as UTF-8 with its mark, so no
// character is silently lost.
struct EncodedForSave {
    QByteArray bytes;
    bool switchedToUtf8 = false; // the remembered encoding could not hold the text
};

// Whether the text survives being written in the encoding and read back.
bool canEncode(const QString& text, TextEncoding encoding);

// text.text may hold "\r\n", "\r" or "\n" line ends; all become text.lineBreak.
EncodedForSave encodeForSave(DecodedText text);

// A file name without any "." gets the default suffix: "test" becomes "test.pas".
QString withDefaultSuffix(const QString& path, const QString& suffix);

// Writes the whole file through a temporary file in the same folder and
// replaces the target only after a complete write, so a failure part-way
// leaves the old file as it was. On failure returns false and sets the
// system's reason in errorText.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText);

// The reason to show when a save file could not be opened for path: the
// system's own where the target exists and refuses writing, else the save
// file's.
QString openFailureReason(const QString& path, const QString& saveFileReason);
