#include "core/SearchAddress.h"

#include <QUrl>

namespace SearchAddress {

namespace {

QString encoded(const QString& words) {
    return QString::fromLatin1(QUrl::toPercentEncoding(words));
}

} // namespace

QString web(const QString& words) {
    return QStringLiteral("https://duckduckgo.com/?q=") + encoded(words);
}

QString appStore(const QString& appName) {
    return QStringLiteral("https://play.google.com/store/search?c=apps&q=") + encoded(appName);
}

QString videoSite(const QString& words) {
    return QStringLiteral("https://www.youtube.com/results?search_query=") + encoded(words);
}

QString webHint(const QString& item) {
    return QStringLiteral("Searches the web for \"%1\".").arg(item);
}

QString appStoreHint(const QString& appName) {
    return QStringLiteral("Searches the app store for \"%1\".").arg(appName);
}

QString videoSiteHint(const QString& channel) {
    return QStringLiteral("Searches the video site for the channel \"%1\".").arg(channel);
}

} // namespace SearchAddress
