#pragma once

#include <QString>

// How to reach the makers. Our own addresses live under the reserved domain
// codalune.example; web addresses are written without a scheme, as the
// shell completes them, except the download-site pages.
namespace Contacts {
inline const QString MakerName = QStringLiteral("Codalune developers");
inline const QString MakerEmail = QStringLiteral("contact@codalune.example");
inline const QString MakerTwitter = QStringLiteral("www.codalune.example/twitter");
inline const QString MakerFacebook = QStringLiteral("www.codalune.example/facebook");
inline const QString MakerWebsite = QStringLiteral("www.codalune.example");
inline const QString MakerDownloadPage =
    QStringLiteral("https://downloads.codalune.example/publishers/codalune-developers");
inline const QString DownloadSite = QStringLiteral("downloads.codalune.example");
inline const QString AppDownloadPage =
    QStringLiteral("https://downloads.codalune.example/apps/codalune");

inline const QString DeveloperName = QStringLiteral("Codalune developers");
inline const QString DeveloperEmail = QStringLiteral("developers@codalune.example");
inline const QString DeveloperTwitter = QStringLiteral("www.codalune.example/developers/twitter");
inline const QString DeveloperFacebookPage =
    QStringLiteral("www.codalune.example/developers/facebook-page");
inline const QString DeveloperFacebookProfile =
    QStringLiteral("www.codalune.example/developers/facebook-profile");
inline const QString DeveloperMessengerPin = QStringLiteral("None");
inline const QString DeveloperYouTube = QStringLiteral("www.codalune.example/developers/youtube");
inline const QString DeveloperWebsite = QStringLiteral("www.codalune.example/developers");
} // namespace Contacts
