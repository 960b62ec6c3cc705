#include "platform/ProcessMemory.h"
#include "shell/EntryPoint.h"

int main(int argc, char* argv[]) {
    keepLargeBuffersInHeap();
    return runVistrel(argc, argv);
}
