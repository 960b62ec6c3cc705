/*
 * Turns clipboard data into an image, or into a message for the user when that fails. Both readers
 * walk the candidate types in the order imageTypesInOrder gives them; opening then shows either an
 * editor on the image or a toast with the message.
 */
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

// A clipboard listing TIFF, plain text, BMP and PNG yields PNG, TIFF, BMP; the contains check
// keeps a preferred type from appearing twice.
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

QString noClipboardImageMessage() {
    return Texts::tr("剪贴板里没有可识别的图片。");
}

} // namespace

std::variant<QImage, QString> readClipboardImage(const QMimeData* data, qint64 maxBytes) {
    std::optional<QString> firstProblem;
    if (data != nullptr) {
        for (const QString& type : imageTypesInOrder(*data)) {
            auto decoded = readImageData(data->data(type), maxBytes);
            if (auto* image = std::get_if<QImage>(&decoded))
                return std::move(*image);
            qCInfo(lcEditor).noquote() << "clipboard image of type" << type << "not readable";
            // The first failure belongs to the best-ranked type, so its reason is kept over later
            // ones.
            if (!firstProblem)
                firstProblem = std::get<QString>(std::move(decoded));
        }
    }
    return firstProblem.value_or(noClipboardImageMessage());
}

// Nothing is decoded here: the first type with non-empty bytes wins, even where readClipboardImage
// would fail on it and go on to the next.
std::variant<QByteArray, QString> clipboardImageBytes(const QMimeData* data) {
    if (data != nullptr) {
        for (const QString& type : imageTypesInOrder(*data)) {
            QByteArray bytes = data->data(type);
            if (!bytes.isEmpty())
                return bytes;
        }
    }
    return noClipboardImageMessage();
}

// Reads the ordinary clipboard, not the X11 mouse selection.
bool openClipboardImageInEditor(QClipboard& clipboard) {
    auto read = readClipboardImage(clipboard.mimeData(QClipboard::Clipboard));
    if (const auto* problem = std::get_if<QString>(&read)) {
        EditorWindowController::services().showToast(*problem, std::nullopt);
        return false;
    }
    EditorWindowController::show(std::get<QImage>(read));
    return true;
}

bool openClipboardImageInEditor() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr && openClipboardImageInEditor(*clipboard);
}
