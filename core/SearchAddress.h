#pragma once

#include <QString>

// Addresses of honest searches, for entries whose own page we do not know to be
// real and lasting: the search always leads to what exists of the item today.
namespace SearchAddress {

// A web search for the words, typed as they stand (quotes included).
QString web(const QString& words);
// The Android app store's search for an app's name.
QString appStore(const QString& appName);
// The video site's search, which finds a channel by its name.
QString videoSite(const QString& words);

// The hover text of an entry that opens one of these searches.
QString webHint(const QString& item);
QString appStoreHint(const QString& appName);
QString videoSiteHint(const QString& channel);

} // namespace SearchAddress
