/*
 * Sizes a window's backing store and maps its pixels before anything is painted.
 */
#include "platform/WindowBuffers.h"

#include "platform/ProcessMemory.h"

#include <QBackingStore>
#include <QImage>

void prepareWindowBuffer(QBackingStore& store, const QSize& size) {
    if (store.size() != size)
        store.resize(size);
    const QPaintDevice* device = store.paintDevice();
    // The cast below is valid only for a QImage; other devices keep just the resize.
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto* image = static_cast<const QImage*>(device);
    mapAhead(image->constBits(), std::size_t(image->sizeInBytes()));
}
