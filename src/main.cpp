#include "platform/ProcessMemory.h"
#include "shell/EntryPoint.h"

int main(int argc, char* argv[]) {
    useHugePagesForLargeBuffers(argv);
    keepLargeBuffersInHeap();
    return runVistrel(argc, argv);
}
