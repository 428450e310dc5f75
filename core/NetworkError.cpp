#include "core/NetworkError.h"

namespace NetworkError {

namespace {

struct Reason {
    int code;
    const char* words;
};

const char* const NameNotFound = "The name of the site could not be found: this computer may be "
                                 "offline, or the address may be mistyped.";
const char* const TooSlow = "The site did not answer in time.";
const char* const Failed = "The connection to the site failed.";

// The engine's own numbers for these failures.
const Reason reasons[] = {
    {-105, NameNotFound}, // name not resolved
    {-137, NameNotFound}, // name resolution failed
    {-106, "This computer is not connected to the internet."},
    {-102, "The site refused the connection."},
    {-7, TooSlow},   // timed out
    {-118, TooSlow}, // connection timed out
    {-100, Failed},  // connection closed
    {-101, Failed},  // connection reset
    {-104, Failed},  // connection failed
    {-109, Failed},  // address unreachable
    {-21, Failed},   // network changed
    {-130, "The proxy server could not be reached."},
};

const Reason* find(int code) {
    for (const Reason& reason : reasons)
        if (reason.code == code)
            return &reason;
    return nullptr;
}

} // namespace

bool isUnreachable(int code) {
    return find(code) != nullptr;
}

QString plainReason(int code) {
    const Reason* reason = find(code);
    return reason ? QString::fromLatin1(reason->words) : QString();
}

} // namespace NetworkError
