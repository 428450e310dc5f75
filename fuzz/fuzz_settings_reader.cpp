// Any settings file is read without a crash, and only a first line of exactly
// "1" or "0" changes the window state; what "Save" writes reads back as saved.
#include "core/SettingsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const SettingsFile::StartState state = SettingsFile::startStateOf(content);
    const QByteArray line = SettingsFile::firstLine(content);
    const bool changes = line == "1" || line == "0";
    if ((state != SettingsFile::StartState::Unchanged) != changes)
        std::abort();
    for (bool maximised : {false, true}) {
        const SettingsFile::StartState saved =
            SettingsFile::startStateOf(SettingsFile::savedContent(maximised));
        if (saved !=
            (maximised ? SettingsFile::StartState::Maximised : SettingsFile::StartState::Normal))
            std::abort();
    }
    return 0;
}
