#include "cli/MoonleafDate.h"
#include "core/Clock.h"

#include <iostream>

int main(int argc, char* argv[]) {
    UseClockFromEnvironment(); // for tests only: a fixed start of the clock
    std::vector<std::string> const arguments(argv + 1, argv + argc);
    return RunMoonleafDate(arguments, std::cout, std::cerr);
}
