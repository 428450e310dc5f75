// Prints a few draws of the application's per-run problem generator, so a
// test can compare two runs.
#include "core/SolveTheProblem.h"

#include <cstdio>

int main() {
    auto& generator = SolveTheProblem::ProblemGenerator::perRun();
    for (int i = 0; i < 4; ++i)
        std::printf("%d %d ", generator.coordinate(), generator.colourIndex());
    std::printf("\n");
    return 0;
}
