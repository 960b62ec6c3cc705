// One pin on screen, and the registry of all open pins. A pin is open exactly while its
// controller is in openControllers(); the registry owns it, and closing the window ends it.
// Interface thread only.
#pragma once

#include "pins/PinLibraryStore.h"
#include "pins/PinServices.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <memory>

class PinImageView;
class PinWindow;
class QMenu;

class PinWindowController : public QObject {
    Q_OBJECT
public:
    // What every pin uses outside itself; replace fields before the first pin opens.
    static PinServices& services();

    // The whole pin action of the capture overlay, the editors and the tray menu: stores the
    // image, opens it and prunes the library. A failure is shown and nothing opens.
    static PinFailure pinImage(const QImage& image, double scale);

    // Opens a window for the stored pin; one already open only comes to the front.
    static void show(const PinLibraryStore::Entry& entry, const QImage& image);
    // Replaces the pin's image, in its window when open, else in the store only.
    static PinFailure updateImage(const QUuid& id, const QImage& image);
    // Brings an open pin to the front, or reopens a stored one under the pointer.
    static PinFailure restore(const QUuid& id);
    // Deletes the pin from the library and closes its window when open.
    static PinFailure removeAndClose(const QUuid& id);
    static void closeAll();
    // Drops the oldest closed pins beyond the closed-pin limit now (after the limit changed),
    // not only when the next pin closes.
    static void applyLibraryLimit();
    static void showErrorAlert(const PinStoreError& error);
    static void presentSavePanel(const QImage& image);

    [[nodiscard]] static const QHash<QUuid, PinWindowController*>& openControllers();
    [[nodiscard]] static QSet<QUuid> openIds();

    ~PinWindowController() override;

    [[nodiscard]] const QUuid& id() const { return id_; }
    [[nodiscard]] const QImage& image() const { return image_; }
    [[nodiscard]] double scale() const { return scale_; }
    [[nodiscard]] PinWindow* window() const;
    [[nodiscard]] PinImageView* view() const { return view_; }

    PinFailure replaceImage(const QImage& image);
    void applyZoom(double amount);
    // The menu the secondary click pops up; the caller owns it.
    [[nodiscard]] std::unique_ptr<QMenu> makeContextMenu();
    void showContextMenu(QPoint globalPosition);

    // While `editor` (the editor window opened on this pin) lives, the pin leaves the layer
    // above ordinary windows, so the editor comes up over it rather than half under it.
    void stayUnder(QObject& editor);

    void copyImage();
    void saveImage();
    void openLibrary();
    void closeWindow();
    void closeAllWindows();

private:
    PinWindowController(const QUuid& id, const QImage& image, double scale);
    void windowWillClose();
    [[nodiscard]] QSizeF naturalSize() const;

    QUuid id_;
    QImage image_;
    double scale_;
    std::unique_ptr<PinWindow> window_;
    PinImageView* view_ = nullptr;
};
