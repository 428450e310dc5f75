#include "core/WebAddress.h"

#include "core/ContentPaths.h"

#include <QDir>
#include <QRegularExpression>

namespace WebAddress {

static QUrl webUrl(const QString& text) {
    const QUrl url(text, QUrl::TolerantMode);
    return url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

QUrl toUrl(const QString& address) {
    const QString text = address.trimmed();
    if (text.isEmpty())
        return {};
    if (text.compare(QLatin1String("about:blank"), Qt::CaseInsensitive) == 0)
        return QUrl(QStringLiteral("about:blank"));

    const QString local = ContentPaths::toLocalPath(text);
    if (QDir::isAbsolutePath(local))
        return QUrl::fromLocalFile(local);

    // A scheme is a name before ":"; "host:8080" is a port, not a scheme.
    static const QRegularExpression schemePattern(
        QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(?!\\d)"));
    const QRegularExpressionMatch scheme = schemePattern.match(text);
    if (!scheme.hasMatch())
        return webUrl(QStringLiteral("http://") + text);

    const QString name = scheme.captured(1).toLower();
    if (name == QLatin1String("http") || name == QLatin1String("https"))
        return webUrl(text);
    if (name == QLatin1String("file")) {
        const QUrl url(text, QUrl::TolerantMode);
        return url.isValid() && url.isLocalFile() ? url : QUrl();
    }
    return {};
}

QString localFileAddress(const QString& path) {
    return QUrl::fromLocalFile(QDir::fromNativeSeparators(ContentPaths::toLocalPath(path)))
        .toString(QUrl::FullyEncoded);
}

} // namespace WebAddress
