#pragma once

#include "demos/DemoPage.h"

#include <QStringList>

// The Windows accessories the two lists of the shell demonstrations offer.
namespace Accessories {

// The lists' separator entries: 55 hyphens.
inline const QString Separator = QString(55, QLatin1Char('-'));

// The 34 entries of both lists, in their order, separators included.
QStringList entries();
// The executable path of an entry; empty for the separator and for any text
// that is not an entry.
QString pathOf(const QString& entry);

// The two coloured lines of the first list (OWA1Click).
Demo::Snippet shortSnippet(const QString& name, const QString& path);
// The 33 coloured lines of the second list (OWA2Click).
Demo::Snippet expandedSnippet(const QString& name, const QString& path);

} // namespace Accessories
