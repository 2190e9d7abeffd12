#include "cli/MoonleafDate.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char* argv[]) {
    std::vector<std::string> const arguments(argv + 1, argv + argc);
    // The translations are the application object's: without one every
    // text would stay English.
    QCoreApplication app(argc, argv);
    return RunMoonleafDate(arguments, std::cout, std::cerr);
}
