// Any list file is split without a crash into at most maxRows cells, none
// holding a line end, one per line in order: for 7-bit text the cells joined
// by LF are the file with its line ends made LF (a last line end adds no cell).
#include "core/PaperLists.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the grid's row count, including nonsense ones.
    const int maxRows = int(int8_t(data[0]));
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QStringList cells = PaperLists::cellsOf(bytes, maxRows);
    if (cells.size() > qMax(maxRows, 0))
        std::abort();
    for (const QString& cell : cells)
        if (cell.contains(QLatin1Char('\r')) || cell.contains(QLatin1Char('\n')))
            std::abort();
    bool sevenBit = true;
    for (char c : bytes)
        sevenBit = sevenBit && uchar(c) < 0x80;
    if (!sevenBit || maxRows <= 0)
        return 0;
    QByteArray lines = bytes;
    lines.replace("\r\n", "\n").replace('\r', '\n');
    if (lines.endsWith('\n'))
        lines.chop(1);
    QStringList expected;
    if (!bytes.isEmpty())
        expected = QString::fromLatin1(lines).split(QLatin1Char('\n'));
    if (cells != expected.mid(0, maxRows))
        std::abort();
    return 0;
}
