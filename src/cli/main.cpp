#include "cli/MoonleafDate.h"
#include "core/Clock.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char* argv[]) {
    UseClockFromEnvironment(); // for tests only: a fixed start of the clock
    std::vector<std::string> const arguments(argv + 1, argv + argc);
    // The translations are the application object's: without one every
    // text would stay English.
    QCoreApplication app(argc, argv);
    return RunMoonleafDate(arguments, std::cout, std::cerr);
}
