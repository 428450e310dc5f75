#pragma once

#include <QString>

// The browser engine's error numbers for a page that could not be reached,
// told in plain words for the web display's own offline page.
namespace NetworkError {

// Whether a load that failed with this code failed because the site could not
// be reached (no network, unknown name, refused, timed out), rather than for
// a reason the page itself shows.
bool isUnreachable(int code);

// Why, in words a pupil understands; empty for a code that is not unreachable.
QString plainReason(int code);

} // namespace NetworkError
