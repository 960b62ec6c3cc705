// The "最近截图" submenu: refilled from the capture history each time it opens, with the
// thumbnails the history made when each capture was added (no capture file is decoded to
// show the list), and the commands on one capture: copy again, open in the editor, pin,
// delete; and clearing the history.
#pragma once

#include "shell/MenuBarServices.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QUuid>

#include <functional>
#include <optional>

class QMenu;

class RecentCapturesMenu : public QObject {
    Q_OBJECT
public:
    // anchor: where the "copied" message shows (the tray icon), none for the main screen.
    RecentCapturesMenu(QMenu& menu, MenuBarServices& services,
                       std::function<std::optional<QRectF>()> anchor, QObject* parent = nullptr);

    // What opening the menu does.
    void rebuild();

    // The commands on one capture; an id the history no longer lists, or whose file cannot be
    // read, does nothing.
    void reCopy(const QUuid& id);
    void openInEditor(const QUuid& id);
    void pin(const QUuid& id);
    void remove(const QUuid& id);
    void clear();

private:
    void addCapture(const QUuid& id, const QString& title, const QIcon& icon, const QColor& ink);
    // Reads the capture's file on a worker, then hands its image to use.
    void withImage(const QUuid& id, std::function<void(const QImage&)> use);

    QMenu& menu_;
    MenuBarServices& services_;
    std::function<std::optional<QRectF>()> anchor_;
    QList<QMenu*> submenus_;
};
