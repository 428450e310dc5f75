#pragma once

#include <QString>
#include <QUrl>

// What the embedded web display loads for an address text.
namespace WebAddress {

// An http or https address, a scheme-less one such as "www.example.com"
// (taken as http), an absolute local file path ("\" or "/" separators), a
// file URL, or "about:blank". Anything else (other schemes such as mailto:
// or javascript:, an empty text, a web address without host) gives an
// invalid QUrl: the web display does not open it.
QUrl toUrl(const QString& address);

// A local file path as a fully encoded file address, so a "#", "%" or "?" in a
// folder or file name stays part of the name instead of reading as address syntax.
QString localFileAddress(const QString& path);

} // namespace WebAddress
