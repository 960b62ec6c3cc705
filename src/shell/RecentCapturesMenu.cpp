/*
 * Fills a submenu from the capture history and carries out the commands on its entries. The menu's
 * aboutToShow signal runs rebuild, which throws the old entries away and calls addCapture for each
 * capture listed. The entries hold ids, not images: reCopy, openInEditor and pin go through
 * withImage, which looks the id up again and loads the file, while remove and clear go straight to
 * the history. The menu and the services are held by reference and must stay alive as long as this
 * object is used.
 */
#include "shell/RecentCapturesMenu.h"

#include "app/AppLog.h"
#include "capture/CaptureHistoryStore.h"
#include "shell/ImageLoading.h"
#include "shell/MenuBarItems.h"
#include "shell/MenuIcons.h"

#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace {

// Returns a copy, so the result stays good when the history changes afterwards.
std::optional<CaptureHistoryStore::Item> findItem(const CaptureHistoryStore& history,
                                                  const QUuid& id) {
    const auto& items = history.items();
    const auto found =
        std::find_if(items.cbegin(), items.cend(),
                     [&](const CaptureHistoryStore::Item& item) { return item.id == id; });
    if (found == items.cend())
        return std::nullopt;
    return *found;
}

} // namespace

RecentCapturesMenu::RecentCapturesMenu(QMenu& menu, MenuBarServices& services,
                                       std::function<std::optional<QRectF>()> anchor,
                                       QObject* parent)
    : QObject(parent)
    , menu_(menu)
    , services_(services)
    , anchor_(std::move(anchor)) {
    connect(&menu_, &QMenu::aboutToShow, this, &RecentCapturesMenu::rebuild);
}

void RecentCapturesMenu::rebuild() {
    // clear() drops the submenus' items but not the submenus themselves, which would pile up
    // at every opening.
    qDeleteAll(submenus_);
    // The pointers are dangling now; left in the list, they would be deleted a second time at the
    // next opening.
    submenus_.clear();
    menu_.clear();
    // Read at every opening, so the icons follow the palette the menu has by then.
    const QColor ink = menu_.palette().color(QPalette::WindowText);
    CaptureHistoryStore& history = services_.history();
    const auto& items = history.items();
    if (items.isEmpty()) {
        // The greyed-out line stands alone: the return skips the clear command, which would have
        // nothing to clear.
        menu_.addAction(tr("暂无最近截图"))->setEnabled(false);
        return;
    }
    const QIcon fallback = menuIcon(MenuSymbol::photo, ink);
    for (const CaptureHistoryStore::Item& item : items) {
        // A capture without a kept thumbnail gets the photo symbol; its file is not read for the
        // menu.
        const auto thumbnail = history.keptMenuThumbnail(item);
        addCapture(item.id, recentCaptureTitle(item.createdAt, item.pixelSize),
                   thumbnail ? QIcon(QPixmap::fromImage(*thumbnail)) : fallback, ink);
    }
    menu_.addSeparator();
    menu_.addAction(menuIcon(MenuSymbol::clearAll, ink), tr("清空最近截图"), this,
                    &RecentCapturesMenu::clear);
}

void RecentCapturesMenu::addCapture(const QUuid& id, const QString& title, const QIcon& icon,
                                    const QColor& ink) {
    QMenu* commands = menu_.addMenu(icon, title);
    submenus_.append(commands);
    // The lambdas copy the id, since the reference may be gone by the time an entry is clicked.
    commands->addAction(menuIcon(MenuSymbol::copy, ink), tr("重新复制"), this,
                        [this, id] { reCopy(id); });
    commands->addAction(menuIcon(MenuSymbol::edit, ink), tr("在编辑器中打开"), this,
                        [this, id] { openInEditor(id); });
    commands->addAction(menuIcon(MenuSymbol::pin, ink), tr("Pin 到屏幕"), this,
                        [this, id] { pin(id); });
    commands->addSeparator();
    commands->addAction(menuIcon(MenuSymbol::trash, ink), tr("删除"), this,
                        [this, id] { remove(id); });
}

void RecentCapturesMenu::withImage(const QUuid& id, std::function<void(const QImage&)> use) {
    const auto item = findItem(services_.history(), id);
    // The capture may have left the history between the opening of the menu and the click.
    if (!item)
        return;
    loadImageFile(item->url.toLocalFile(), this,
                  [use = std::move(use)](std::variant<QImage, QString> result) {
                      if (const auto* image = std::get_if<QImage>(&result)) {
                          use(*image);
                          return;
                      }
                      // Deleted or damaged behind the program's back: the command does nothing.
                      qCInfo(lcApp) << "recent capture not readable:" << std::get<QString>(result);
                  });
}

void RecentCapturesMenu::reCopy(const QUuid& id) {
    withImage(id, [this](const QImage& image) {
        // The message shows only after a successful copy. anchor_ is asked at that moment, after
        // the loading, so it gives the position as it is then.
        if (services_.copyImage(image))
            services_.showToast(tr("已复制到剪贴板"), anchor_());
    });
}

void RecentCapturesMenu::openInEditor(const QUuid& id) {
    withImage(id, [this](const QImage& image) { services_.openInEditor(image); });
}

void RecentCapturesMenu::pin(const QUuid& id) {
    withImage(id, [this](const QImage& image) { services_.pinImage(image); });
}

void RecentCapturesMenu::remove(const QUuid& id) {
    // The submenu is not touched here; the entry goes at the next rebuild.
    services_.history().remove(id);
}

void RecentCapturesMenu::clear() {
    services_.history().clear();
}
