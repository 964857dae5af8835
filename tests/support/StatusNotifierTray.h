// A tray that is a StatusNotifier host, seen as the host sees it: the items
// its watcher holds on the session bus, their properties, their menus as
// com.canonical.dbusmenu publishes them, and the calls a host makes
// (Activate, the menu's "clicked" events).
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class StatusNotifierTray {
public:
    // Whether a watcher is on the session bus.
    static bool available();
    // The items registered with the watcher ("service/path" or a service).
    static QStringList items();

    struct MenuItem {
        int id = 0;
        QString label;
        bool separator = false;
        bool enabled = true;
        bool visible = true;
        QString toggleType; // "checkmark", "radio" or empty
        int toggleState = -1;
        bool submenu = false;
        QList<MenuItem> children;
    };

    // One item: its service and object path taken from the watcher's entry.
    explicit StatusNotifierTray(const QString &entry);
    QString service() const { return m_service; }
    QString path() const { return m_path; }
    // The process that owns the item's service.
    qint64 ownerPid() const;
    QVariant property(const QString &name) const;
    // The object path of the item's menu ("Menu").
    QString menuPath() const;
    // The whole menu (GetLayout from its root); ok is false when the call fails.
    MenuItem layout(bool *ok = nullptr) const;
    // The host's calls: Activate (answered), and a menu item's "clicked"
    // event (sent, not waited for).
    bool activate(int x = 0, int y = 0) const;
    bool clicked(int id) const;

    // The items a user can reach with the keyboard in the top level of a
    // menu: visible, enabled, no separators.
    static QList<MenuItem> reachable(const MenuItem &menu);

private:
    QString m_service;
    QString m_path;
};
