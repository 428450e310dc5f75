#include "core/RtlSearchItems.h"

#include "core/TextDecoding.h"

QList<SearchItem> rtlSearchItems(const QVector<RtlEntry>& entries,
                                 const std::function<QString(const QString&)>& descriptionFile) {
    QList<SearchItem> items;
    items.reserve(entries.size());
    for (const RtlEntry& e : entries) {
        QString body = e.type + QLatin1Char('\n') + e.summary;
        DecodedText description;
        if (e.hasPage && readTextFile(descriptionFile(e.name), description))
            body += QLatin1Char('\n') + description.text;
        items.append({QStringLiteral("RTL"), e.name, body, 0, e.number, e.summary});
    }
    return items;
}
