#include "core/Clock.h"
#include "shell/Application.h"

// The program reads no arguments.
int main(int argc, char** argv) {
    UseClockFromEnvironment(); // for tests only: a fixed start of the clock
    return RunMoonleaf(argc, argv);
}
