// On X11 a compositing manager owns the selection _NET_WM_CM_S<screen>; the
// XFixes extension reports each change of its owner, so the watch costs no
// wake-up of its own. Without an X connection (a Wayland session) the
// compositor is the display server itself.
#include "platform/CompositorWatch.h"

#include "platform/XcbConnection_linux.h"

#include <QAbstractNativeEventFilter>

#include <cstdlib>

#if defined(MORVANE_HAVE_XCB) && __has_include(<xcb/xfixes.h>)
#include <xcb/xfixes.h>
// Set only when both XCB and the XFixes header are there; otherwise the constructor at the file's
// end leaves the watch inactive.
#define MORVANE_HAVE_XFIXES 1
#endif

#ifdef MORVANE_HAVE_XFIXES
namespace {
// The screen that DISPLAY names (":0.1" is screen 1), 0 without one.
int screenNumber() {
    const QByteArray display = qgetenv("DISPLAY");
    // For ":0.1" the colon is at 0 and the dot at 2, giving 1; "localhost:10" has no dot after the
    // colon and gives 0, as does an unset DISPLAY.
    const int colon = display.lastIndexOf(':');
    const int dot = display.indexOf('.', colon + 1);
    return colon >= 0 && dot > colon ? display.mid(dot + 1).toInt() : 0;
}

xcb_atom_t atomNamed(xcb_connection_t *c, const QByteArray &name) {
    // Asks the server for the atom and creates it if needed (only_if_exists is 0); a failed reply
    // yields XCB_ATOM_NONE. XCB allocates the reply with malloc, hence free().
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, quint16(name.size()), name.constData()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}
} // namespace

struct CompositorWatch::Private : QAbstractNativeEventFilter {
    CompositorWatch *q = nullptr;
    xcb_atom_t selection = XCB_ATOM_NONE;
    // The extension's base event code; it stays 0 unless the filter is installed, which the
    // destructor relies on.
    uint8_t firstEvent = 0;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The 0x7f mask drops the bit that marks an event sent by another client, so such events
        // match too.
        if ((event->response_type & 0x7f) != firstEvent + XCB_XFIXES_SELECTION_NOTIFY)
            return false;
        const auto *notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
        if (notify->selection == selection)
            q->setActive(notify->owner != XCB_NONE);
        return false; // Qt may watch selections of its own
    }
};

CompositorWatch::CompositorWatch(QObject *parent) : QObject(parent), d(new Private) {
    d->q = this;
    xcb_connection_t *c = XcbConnection::get();
    if (!c) {
        m_active = true;
        return;
    }
    const int screen = screenNumber();
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Walks to the root of DISPLAY's screen; a screen number beyond the server's screens leaves
    // the watch inactive.
    for (int n = 0; n < screen && it.rem; ++n)
        xcb_screen_next(&it);
    if (!it.rem)
        return;
    d->selection = atomNamed(c, "_NET_WM_CM_S" + QByteArray::number(screen));
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, d->selection), nullptr);
    // The current owner gives the starting state; no owner, or no reply, means no compositor.
    m_active = owner && owner->owner != XCB_NONE;
    free(owner);

    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return; // the choice made now stays
    // XFixes expects a client to announce its version before other requests; only the round trip
    // matters, so the reply is dropped.
    free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 1, 0), nullptr));
    d->firstEvent = xfixes->first_event;
    // A new owner, the owner's window destroyed and the owner's client gone each send a notify
    // event for the root window, which the filter turns into setActive().
    xcb_xfixes_select_selection_input(c, it.data->root, d->selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(c);
    qGuiApp->installNativeEventFilter(d.get());
}

CompositorWatch::~CompositorWatch() {
    if (d && d->firstEvent)
        qGuiApp->removeNativeEventFilter(d.get());
}
#else
struct CompositorWatch::Private {};
CompositorWatch::CompositorWatch(QObject *parent) : QObject(parent), m_active(false) {}
CompositorWatch::~CompositorWatch() = default;
#endif
