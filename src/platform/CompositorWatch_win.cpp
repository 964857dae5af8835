/*
 * Fixes the state at active for the object's whole life; activeChanged is never emitted.
 */
#include "platform/CompositorWatch.h"

// Windows composes every window.
struct CompositorWatch::Private {};

CompositorWatch::CompositorWatch(QObject *parent) : QObject(parent), m_active(true) {}
CompositorWatch::~CompositorWatch() = default;
