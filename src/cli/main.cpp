#include "cli/MoonleafDate.h"

#include <iostream>

int main(int argc, char* argv[]) {
    std::vector<std::string> const arguments(argv + 1, argv + argc);
    return RunMoonleafDate(arguments, std::cout, std::cerr);
}
