// The game's judge takes any typed text: the first bytes choose the problem
// and its values, the rest is the answer. It must never crash and must give
// the same verdict twice.
#include "core/SolveTheProblem.h"

#include <cstdint>
#include <cstdlib>

using namespace SolveTheProblem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4)
        return 0;
    Task task;
    task.problem =
        data[0] % 3 == 0 ? Problem::None : (data[0] % 3 == 1 ? Problem::Colour : Problem::Position);
    task.colourName = QLatin1String(colours[data[1] % colours.size()].name);
    task.x = (data[2] * 5) % CoordinateCount;
    task.y = (data[3] * 7) % CoordinateCount;
    const QString answer =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));
    if (isCorrect(answer, task) != isCorrect(answer, task))
        std::abort();
    return 0;
}
