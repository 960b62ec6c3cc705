#include "platform/WindowBuffers.h"

#include "platform/ProcessMemory.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>

void keepWindowBuffersInProcessHeap() {
    // A shared segment is made with each window's buffer and goes with it. Shared memory gets
    // no huge pages, so every 4 KiB of a new full-screen window was faulted in twice, by our
    // first paint and by the X server reading the frame: 0.5-1.5 s before a fresh 4K overlay
    // reached the screen. A heap buffer is memory the process already holds (large buffers
    // stay in the heap, in huge pages), and the server keeps its copy in its own heap; sending
    // a whole 4K frame over the connection costs a few milliseconds more than sharing it.
    if (qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        return;
    qputenv("QT_XCB_NO_MITSHM", "1");
    // Read once, when the application opens its display connection; routines run after that.
    qAddPreRoutine([] { qunsetenv("QT_XCB_NO_MITSHM"); });
}

void prepareWindowBuffer(QBackingStore& store, const QSize& size) {
    if (store.size() != size)
        store.resize(size);
    const QPaintDevice* device = store.paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto* image = static_cast<const QImage*>(device);
    mapAhead(image->constBits(), std::size_t(image->sizeInBytes()));
}
