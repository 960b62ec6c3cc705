#include "ocr/services/HandedImageBytes.h"

#include <QCoreApplication>

namespace {

// The context of the texts of handed images (HandedImage.cpp).
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(HandedImage)
};

} // namespace

QString noImageMessage() {
    return Texts::tr("未在所选内容中找到图片。");
}
