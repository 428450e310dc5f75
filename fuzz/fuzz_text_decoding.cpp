// Any bytes decode without a crash, and what was decoded is written back and
// read again unchanged: the code editor's load and save round trip.
#include "core/TextDecoding.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const DecodedText decoded = decodeText(bytes);
    const DecodedText again = decodeText(encodeText(decoded));
    if (again.text != decoded.text || again.encoding != decoded.encoding)
        std::abort();
    return 0;
}
