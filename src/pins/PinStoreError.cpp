/*
 * Pairs each kind of pin failure with its text: the library's own two are translated when asked
 * for, the others keep the reason they were given.
 */
#include "pins/PinStoreError.h"

#include <QCoreApplication>

PinStoreError PinStoreError::imageNotFound() {
    return {Case::imageNotFound, {}};
}

PinStoreError PinStoreError::imageDecodingFailed() {
    return {Case::imageDecodingFailed, {}};
}

PinStoreError PinStoreError::exportFailed(const ImageExportError& error) {
    return {Case::exportFailed, error.localizedDescription()};
}

PinStoreError PinStoreError::fileSystemFailed(const QString& reason) {
    return {Case::fileSystemFailed, reason};
}

QString PinStoreError::localizedDescription() const {
    switch (kind_) {
    case Case::imageNotFound:
        return QCoreApplication::translate("PinLibraryStore", "找不到 Pin 图片，可能已被删除。");
    case Case::imageDecodingFailed:
        return QCoreApplication::translate("PinLibraryStore", "无法读取 Pin 图片。");
    // These two leave the switch for the stored reason_, which is empty for the kinds above.
    case Case::exportFailed:
    case Case::fileSystemFailed:
        break;
    }
    return reason_;
}
