/*
 * Serves a StatusNotifierWatcher on the session bus and acts as a client of the menus of the icons
 * that register with it. A registering icon's name is stored and later passed back by the test as
 * `item`, the destination of the menu calls. Both labels and click go through menuItems, which
 * fetches ids and labels afresh each time, so a click uses the ids the menu has at that moment.
 */
#include "support/FakeTrayHost.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDateTime>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString menuPath = QStringLiteral("/MenuBar");
const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");

// The highest item id asked about; the program's menu has a few dozen items.
constexpr int itemIdsAsked = 400;

} // namespace

FakeTrayHost::FakeTrayHost()
    : bus_(QDBusConnection::sessionBus()) {
    // The object goes on the bus before the name is claimed, so that whoever sees the name appear
    // can already call it.
    if (!bus_.registerObject(watcherPath, this,
                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                 QDBusConnection::ExportAllProperties))
        return;
    serving_ = bus_.registerService(watcherService);
}

FakeTrayHost::~FakeTrayHost() {
    // The name is given up only if this object obtained it.
    if (serving_)
        bus_.unregisterService(watcherService);
    bus_.unregisterObject(watcherPath);
}

void FakeTrayHost::RegisterStatusNotifierItem(const QString& service) {
    items_.append(service);
    Q_EMIT StatusNotifierItemRegistered(service);
}

void FakeTrayHost::RegisterStatusNotifierHost(const QString&) {}

QList<std::pair<int, QString>> FakeTrayHost::menuItems(const QString& item) const {
    // Asks for ids 1 to 400 in one call rather than walking the menu's layout, so items of
    // submenus are found without following the tree. An item with a higher id would be missed.
    QList<int> ids;
    for (int id = 1; id <= itemIdsAsked; ++id)
        ids.append(id);
    QDBusMessage call = QDBusMessage::createMethodCall(item, menuPath, menuInterface,
                                                       QStringLiteral("GetGroupProperties"));
    call << QVariant::fromValue(ids) << QStringList{QStringLiteral("label")};
    // Blocks until the program replies or the call times out; an error reply gives an empty list,
    // which click reports as false.
    const QDBusMessage reply = bus_.call(call);
    QList<std::pair<int, QString>> found;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return found;
    // The reply is an array of structures, each an item id followed by a map of its properties,
    // and must be read in that order.
    const auto list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        int id = 0;
        QVariantMap properties;
        list.beginStructure();
        list >> id >> properties;
        list.endStructure();
        // Every underscore is dropped, so "_Quit" is found as "Quit". An item without a label is
        // listed with an empty string.
        QString label = properties.value(QStringLiteral("label")).toString();
        label.remove(u'_');
        found.append({id, label});
    }
    list.endArray();
    return found;
}

QStringList FakeTrayHost::labels(const QString& item) const {
    QStringList found;
    for (const auto& [id, label] : menuItems(item))
        found.append(label);
    return found;
}

bool FakeTrayHost::click(const QString& item, const QString& label) const {
    // The first item with an equal label is clicked; later duplicates are ignored.
    for (const auto& [id, itemLabel] : menuItems(item)) {
        if (itemLabel != label)
            continue;
        QDBusMessage call =
            QDBusMessage::createMethodCall(item, menuPath, menuInterface, QStringLiteral("Event"));
        // The arguments of Event are the item id, the event name, a variant of data and an
        // unsigned timestamp, and their types must match that signature.
        call << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0))
             << uint(QDateTime::currentSecsSinceEpoch());
        // What the click starts is seen from outside (a window, the end of the program).
        return bus_.send(call);
    }
    return false;
}
