#include "shell/Application.h"

// The program reads no arguments.
int main(int argc, char** argv) {
    return RunMoonleaf(argc, argv);
}
