// A part of a window, page or panel, found by its object name: the names are
// what the tests and the tools outside the program see, so the tests reach
// every part through them rather than through the classes' members.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// T is the part's pointer type. A part that is not there ends the test run
// at once, naming it.
template <typename T> T findPart(const QObject *parent, const char *name) {
    T part = parent ? parent->findChild<T>(QString::fromLatin1(name)) : nullptr;
    if (!part)
        qFatal("no part named %s", name);
    return part;
}
