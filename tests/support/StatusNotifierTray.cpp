/*
 * Plays the host's side of a StatusNotifier tray over the session bus, using blocking calls that
 * give up after five seconds. The watcher's RegisteredStatusNotifierItems list supplies the
 * entries. The constructor splits an entry into a service and an object path, and property,
 * layout, activate and clicked then address that pair. layout and clicked first read the item's
 * Menu property to find the dbusmenu object, so each costs an extra round trip. readNode turns
 * GetLayout's nested answer into a MenuItem tree, and reachable filters one level of it.
 */
#include "support/StatusNotifierTray.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDateTime>

namespace {
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kItem = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenu = QStringLiteral("com.canonical.dbusmenu");
constexpr int kTimeoutMs = 5000;

// Each call blocks the test until a reply comes or kTimeoutMs passes; an error or a timeout comes
// back as a message whose type is not ReplyMessage.
QDBusMessage call(QDBusMessage message) {
    return QDBusConnection::sessionBus().call(message, QDBus::Block, kTimeoutMs);
}

QVariant getProperty(const QString &service, const QString &path, const QString &interface,
                     const QString &name) {
    QDBusMessage m = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    m << interface << name;
    const QDBusMessage reply = call(m);
    // A failed Get (no such service, object, interface or property) gives an empty QVariant, which
    // the callers turn into an empty list or path.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get wraps its value in a variant; unwrapping it gives the plain value, or a QDBusArgument
    // for structured types.
    return reply.arguments().first().value<QDBusVariant>().variant();
}

// One node of GetLayout's answer: (ia{sv}av), each child a variant holding a node.
StatusNotifierTray::MenuItem readNode(const QDBusArgument &arg) {
    StatusNotifierTray::MenuItem item;
    QVariantMap props;
    arg.beginStructure();
    arg >> item.id >> props;
    arg.beginArray();
    // This recurses depth-first, because each child variant holds its own (ia{sv}av) node, so the
    // whole tree below the root is read in one pass.
    while (!arg.atEnd()) {
        QDBusVariant child;
        arg >> child;
        item.children << readNode(child.variant().value<QDBusArgument>());
    }
    arg.endArray();
    arg.endStructure();
    // Properties missing from the map take dbusmenu's defaults: enabled and visible true,
    // toggle-state -1, and any type other than "separator" a normal item.
    item.separator = props.value(QStringLiteral("type")).toString() == QLatin1String("separator");
    item.label = props.value(QStringLiteral("label")).toString();
    item.enabled = props.value(QStringLiteral("enabled"), true).toBool();
    item.visible = props.value(QStringLiteral("visible"), true).toBool();
    item.toggleType = props.value(QStringLiteral("toggle-type")).toString();
    item.toggleState = props.value(QStringLiteral("toggle-state"), -1).toInt();
    item.submenu =
        props.value(QStringLiteral("children-display")).toString() == QLatin1String("submenu");
    return item;
}
} // namespace

bool StatusNotifierTray::available() {
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(kWatcher).value();
}

QStringList StatusNotifierTray::items() {
    return getProperty(kWatcher, QStringLiteral("/StatusNotifierWatcher"), kWatcher,
                       QStringLiteral("RegisteredStatusNotifierItems"))
        .toStringList();
}

StatusNotifierTray::StatusNotifierTray(const QString &entry) {
    // The entry splits at its first slash, so ":1.42/Item" gives service ":1.42" and path "/Item";
    // a bare service name gets /StatusNotifierItem.
    const int slash = entry.indexOf(QLatin1Char('/'));
    m_service = slash < 0 ? entry : entry.left(slash);
    m_path = slash < 0 ? QStringLiteral("/StatusNotifierItem") : entry.mid(slash);
}

qint64 StatusNotifierTray::ownerPid() const {
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    // Gives 0 when there is no bus interface, or when the bus does not answer with the owner's
    // process id.
    return bus ? qint64(bus->servicePid(m_service).value()) : 0;
}

QVariant StatusNotifierTray::property(const QString &name) const {
    return getProperty(m_service, m_path, kItem, name);
}

QString StatusNotifierTray::menuPath() const {
    return property(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
}

StatusNotifierTray::MenuItem StatusNotifierTray::layout(bool *ok) const {
    QDBusMessage m =
        QDBusMessage::createMethodCall(m_service, menuPath(), kMenu, QStringLiteral("GetLayout"));
    // Parent id 0 is the root, depth -1 asks for every level, and an empty property list asks for
    // all properties.
    m << 0 << -1 << QStringList();
    const QDBusMessage reply = call(m);
    // GetLayout answers a revision and the layout; any other answer, including a timeout, counts
    // as a failure and gives a default MenuItem with no children.
    const bool answered =
        reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2;
    if (ok)
        *ok = answered;
    if (!answered)
        return {};
    return readNode(reply.arguments().at(1).value<QDBusArgument>());
}

bool StatusNotifierTray::activate(int x, int y) const {
    QDBusMessage m =
        QDBusMessage::createMethodCall(m_service, m_path, kItem, QStringLiteral("Activate"));
    m << x << y;
    // True only when the item answered Activate with a reply; an error reply or a timeout gives
    // false.
    return call(m).type() == QDBusMessage::ReplyMessage;
}

bool StatusNotifierTray::clicked(int id) const {
    QDBusMessage m =
        QDBusMessage::createMethodCall(m_service, menuPath(), kMenu, QStringLiteral("Event"));
    // The event carries an int 0 as its data and the current time in seconds. The result tells
    // only whether the message was queued on the bus, not whether the item acted on it.
    m << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0))
      << uint(QDateTime::currentSecsSinceEpoch());
    // Sent as a host sends it, without waiting: a command that shows a box
    // answers only once the box is gone.
    return QDBusConnection::sessionBus().send(m);
}

// Only direct children are looked at, so items inside submenus are not listed; the order follows
// the published menu.
QList<StatusNotifierTray::MenuItem> StatusNotifierTray::reachable(const MenuItem &menu) {
    QList<MenuItem> found;
    for (const MenuItem &item : menu.children)
        if (item.visible && item.enabled && !item.separator)
            found << item;
    return found;
}
