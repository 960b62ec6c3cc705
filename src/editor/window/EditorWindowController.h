// The standalone editor: one image (or the image of a pin) on a canvas in an ordinary window,
// with the toolbar above, the options panel beside the current tool, the emoji popover, and a
// right-hand column for the text-recognition sidebar. Any number can be open; each lives in
// openEditors() until its window closes. Main thread only.
#pragma once

#include "annotation/EditorCanvasDelegate.h"
#include "annotation/EditorCanvasTool.h"
#include "editor/EditingSessionOwner.h"
#include "editor/options/ToolOptionsAction.h"
#include "editor/toolbar/ModernToolbarTypes.h"
#include "editor/window/EditorWindowServices.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <memory>
#include <optional>

class EditingSession;
struct EditingSessionServices;
class EditorCanvasView;
class EditorDocument;
class EditorWindow;
class EmojiPicker;
class ModernToolbar;
class ToolOptionsPanel;
class QWidget;

class EditorWindowController : public QObject,
                               public EditorCanvasDelegate,
                               private EditingSessionOwner {
    Q_OBJECT

public:
    static constexpr int sidebarWidth = 320;
    static constexpr int margin = 12;

    // What every editor window uses outside itself; replace fields before the first opens.
    static EditorWindowServices& services();

    // Opens a window on the image, or brings forward the one already editing the pin (its
    // image and edits stay; the given image is ignored). With startOCR, recognition starts in
    // it, also in a reused window.
    static EditorWindowController* show(const QImage& image,
                                        const std::optional<QUuid>& pinId = std::nullopt,
                                        bool startOCR = false, bool translate = false);
    // In the order they were opened.
    [[nodiscard]] static const QList<EditorWindowController*>& openEditors();

    ~EditorWindowController() override;

    // --- What text recognition and the sidebar build on

    [[nodiscard]] EditorDocument& document() const { return *document_; }
    [[nodiscard]] EditorCanvasView& canvas() const { return *canvas_; }
    [[nodiscard]] QWidget* window() const;
    [[nodiscard]] ModernToolbar* toolbar() const { return toolbar_; }
    [[nodiscard]] ToolOptionsPanel* optionsPanel() const;
    [[nodiscard]] EmojiPicker* emojiPicker() const;
    // The toolbar, panel, keys and outputs this window shares with the in-place editor.
    [[nodiscard]] EditingSession& session() const { return *session_; }
    [[nodiscard]] const std::optional<QUuid>& editingPinID() const { return editingPinID_; }
    // The 320-pixel column right of the canvas; hidden until showSidebar. Its layout takes the
    // sidebar's view.
    [[nodiscard]] QWidget* sidebarContainer() const { return sidebarContainer_; }
    [[nodiscard]] bool isSidebarShown() const;
    void showSidebar();
    // Hides the column; with removeOverlays the translation overlays leave the canvas too.
    void hideSidebar(bool removeOverlays);
    // The translation text marks currently on the canvas.
    [[nodiscard]] const QList<QUuid>& translationOverlayIDs() const { return translationIDs_; }
    void setTranslationOverlayIDs(const QList<QUuid>& ids) { translationIDs_ = ids; }
    // The window's frame in global coordinates, where messages about this editor appear.
    [[nodiscard]] std::optional<QRectF> anchorFrame() const;

    // --- Toolbar, keys and the window

    void chooseTool(EditorCanvasTool tool);
    void performToolbarAction(ModernToolbarAction action);
    void zoom(ModernToolbarZoomCommand command);
    void canvasDidChange(EditorCanvasView& canvas) override;
    // The application went to the background: the panel and the popover hide until the next
    // tool choice or canvas change.
    void applicationResignedActive();
    void close();

    // --- Actions

    // Finishes: replaces the edited pin's image, or saves when the primary action is local,
    // else copies; the window closes only when that worked.
    void done();
    void saveImage(bool closeAfterSave);
    void pinImage();
    // Copies the finished image with a HUD message; the window stays. copyFinished tells the
    // outcome.
    void copyImage();
    void rotateLeft();
    void rotateRight();
    void undo();
    void redo();
    void performOptionsAction(ToolOptionsAction action);
    void startOCR(bool translate = false);
    void startTranslate() { startOCR(true); }
    // While an image is being flattened and encoded for a copy or a save; the window stays
    // open until it is done, and other outputs wait.
    [[nodiscard]] bool isExporting() const;

Q_SIGNALS:
    // The displayed image or its history changed: a recognition made earlier no longer fits.
    void displayImageChanged();
    // The window is closing; the controller goes once the event loop has run.
    void closing();
    // A save finished; false when it failed (and the alert was shown).
    void saveFinished(bool succeeded);
    // A copy finished; false when the clipboard did not take the image.
    void copyFinished(bool succeeded);

private:
    EditorWindowController(const QImage& image, const std::optional<QUuid>& pinId);
    void buildLayout();
    void sizeAndPlaceWindow(QSizeF imageSize);
    [[nodiscard]] bool ownsWindow(const QWidget* window) const;
    void windowWillClose();
    void showAlert(const QString& message, const QString& details);
    // The window's services as the session asks for them, read when they are used.
    [[nodiscard]] EditingSessionServices sessionServices();

    // What differs from the in-place editor.
    void closeEditor() override { close(); }
    void recognizeText(bool translate) override { startOCR(translate); }
    [[nodiscard]] std::optional<QRectF> messageAnchor() const override { return anchorFrame(); }
    void displayWillChange(bool dropsOverlays) override;
    bool updateEditedPin() override;
    void saveDialogWillOpen() override;

    std::unique_ptr<EditorDocument> document_;
    std::unique_ptr<EditorWindow> window_;
    EditorCanvasView* canvas_ = nullptr;
    ModernToolbar* toolbar_ = nullptr;
    QWidget* sidebarContainer_ = nullptr;
    // Declared after the window it lives in, so that it goes first.
    std::unique_ptr<EditingSession> session_;
    QList<QUuid> translationIDs_;
    std::optional<QUuid> editingPinID_;
    bool closed_ = false;
};
