#include "shell/EntryPoint.h"

int main(int argc, char* argv[]) {
    return runVistrel(argc, argv);
}
