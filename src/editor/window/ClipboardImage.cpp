#include "editor/window/ClipboardImage.h"

#include "editor/EditorLog.h"
#include "editor/window/EditorWindowController.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include <array>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EditorWindowController)
};

// The types tried first, in this order; other image types follow as the clipboard lists them.
constexpr std::array preferredTypes{"image/png", "image/tiff"};

QStringList imageTypesInOrder(const QMimeData& data) {
    QStringList types;
    for (const char* type : preferredTypes) {
        if (data.hasFormat(QString::fromLatin1(type)))
            types.append(QString::fromLatin1(type));
    }
    for (const QString& type : data.formats()) {
        if (type.startsWith(u"image/") && !types.contains(type))
            types.append(type);
    }
    return types;
}

} // namespace

std::optional<QImage> readClipboardImage(const QMimeData* data, qint64 maxBytes) {
    if (data == nullptr)
        return std::nullopt;
    for (const QString& type : imageTypesInOrder(*data)) {
        auto decoded = readImageData(data->data(type), maxBytes);
        if (auto* image = std::get_if<QImage>(&decoded))
            return std::move(*image);
        qCInfo(lcEditor).noquote() << "clipboard image of type" << type << "not readable";
    }
    return std::nullopt;
}

bool openClipboardImageInEditor(QClipboard& clipboard) {
    const auto image = readClipboardImage(clipboard.mimeData(QClipboard::Clipboard));
    if (!image) {
        EditorWindowController::services().showToast(Texts::tr("剪贴板里没有可识别的图片。"),
                                                     std::nullopt);
        return false;
    }
    EditorWindowController::show(*image);
    return true;
}

bool openClipboardImageInEditor() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr && openClipboardImageInEditor(*clipboard);
}
