#pragma once

#include <QString>

// The readable text of an HTML page, for searching: tags, scripts and styles
// removed, the common entities decoded, one line per block, blank lines dropped.
QString plainTextOfHtml(const QString& html);
