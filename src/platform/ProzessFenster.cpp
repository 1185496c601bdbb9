/*
 * Finds and places another process's top-level window on an X11 display through xcb. platziere
 * opens one XAnzeige connection and shares it with a 100 ms timer. On each tick
 * XAnzeige::platziereJetzt looks through the window manager's client list and the root's children
 * and grandchildren for a window whose _NET_WM_PID matches, then sets its position and size with a
 * checked request. The timer stops and deletes itself once the window is placed, the wait time has
 * passed or the connection fails, and it then reports the outcome to fertig.
 */
#include "platform/ProzessFenster.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace prozessfenster {

namespace {

// One connection to the X11 display with the two names the search needs.
class XAnzeige
{
public:
    // Connects to the named display, or to $DISPLAY when the name is empty (xcb_connect takes null
    // for that), and takes the root of the screen number the connection reports. m_ok stays false
    // if the connection, the screen or the interning of _NET_WM_PID fails.
    explicit XAnzeige(const QString& anzeige)
    {
        const QByteArray name = anzeige.toLocal8Bit();
        int nr = 0;
        m_c = xcb_connect(name.isEmpty() ? nullptr : name.constData(), &nr);
        if (!m_c || xcb_connection_has_error(m_c)) return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        // Steps the roots iterator forward nr times. A screen number beyond the listed screens
        // leaves the iterator empty, and the constructor gives up.
        for (int i = 0; i < nr && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem) return;
        m_root = it.data->root;
        m_pid = atom("_NET_WM_PID");
        // _NET_CLIENT_LIST is optional: without it, kandidaten only walks the window tree.
        m_liste = atom("_NET_CLIENT_LIST");
        m_ok = m_pid != XCB_ATOM_NONE;
    }
    ~XAnzeige()
    {
        if (m_c) xcb_disconnect(m_c);
    }
    XAnzeige(const XAnzeige&) = delete;
    XAnzeige& operator=(const XAnzeige&) = delete;

    // This also turns false when the connection breaks later, which ends the timer loop in
    // platziere.
    bool ok() const { return m_ok && !xcb_connection_has_error(m_c); }

    // Places the window of pid when it is there.
    bool platziereJetzt(qint64 pid, const QRect& platz)
    {
        if (!ok()) return false;
        // Only the first window with a matching pid is configured. The loop returns there whether
        // or not the request succeeded.
        for (xcb_window_t w : kandidaten()) {
            if (pidVon(w) != pid) continue;
            // Values follow the mask bits in order (x, y, width, height). The position goes
            // through int32_t so negative coordinates keep their bits, and the size is at least 1
            // because X11 refuses a zero width or height.
            const uint32_t werte[] = {uint32_t(int32_t(platz.x())), uint32_t(int32_t(platz.y())),
                                      uint32_t(std::max(1, platz.width())), uint32_t(std::max(1, platz.height()))};
            // Checked: the answer comes once the server has carried the request out.
            const uint16_t maske =
                XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
            // xcb allocates the error reply and it is freed here. free(nullptr) does nothing when
            // there is no error.
            xcb_generic_error_t* fehler = xcb_request_check(m_c, xcb_configure_window_checked(m_c, w, maske, werte));
            const bool ok = !fehler;
            free(fehler);
            return ok;
        }
        return false;
    }

private:
    // Interns the atom, creating it if the server does not know it yet (only_if_exists is 0). The
    // result is XCB_ATOM_NONE when no reply comes.
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }
    // Gives the direct children of w, or an empty list when the query fails, for example because w
    // has gone.
    std::vector<xcb_window_t> kinder(xcb_window_t w)
    {
        std::vector<xcb_window_t> r;
        xcb_query_tree_reply_t* t = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, w), nullptr);
        if (!t) return r;
        const xcb_window_t* k = xcb_query_tree_children(t);
        r.assign(k, k + xcb_query_tree_children_length(t));
        free(t);
        return r;
    }
    // The window manager's clients, then the top-level windows and their children (a window manager puts the
    // program's window into a frame of its own; without one it is a child of the root).
    std::vector<xcb_window_t> kandidaten()
    {
        std::vector<xcb_window_t> r;
        if (m_liste != XCB_ATOM_NONE) {
            // Reads at most 4096 32-bit units of the list. xcb_get_property_value_length counts
            // bytes, hence the division by 4 to get window ids. A reply that is not 32-bit is
            // ignored.
            xcb_get_property_reply_t* p = xcb_get_property_reply(
                m_c, xcb_get_property(m_c, 0, m_root, m_liste, XCB_ATOM_WINDOW, 0, 4096), nullptr);
            if (p && p->format == 32) {
                const auto* w = static_cast<const xcb_window_t*>(xcb_get_property_value(p));
                r.assign(w, w + xcb_get_property_value_length(p) / 4);
            }
            free(p);
        }
        // A window can appear both in the client list and in the tree, so some candidates are
        // checked twice.
        for (xcb_window_t oben : kinder(m_root)) {
            r.push_back(oben);
            for (xcb_window_t k : kinder(oben))
                r.push_back(k);
        }
        return r;
    }
    // Returns the first 32-bit CARDINAL of _NET_WM_PID, or -1 when the window has none. -1 never
    // matches, because platziere only accepts pid > 0.
    qint64 pidVon(xcb_window_t w)
    {
        xcb_get_property_reply_t* p =
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, m_pid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        qint64 pid = -1;
        if (p && p->format == 32 && xcb_get_property_value_length(p) >= 4)
            pid = *static_cast<const uint32_t*>(xcb_get_property_value(p));
        free(p);
        return pid;
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pid = XCB_ATOM_NONE, m_liste = XCB_ATOM_NONE;
    bool m_ok = false;
};

} // namespace

// A non-positive pid or a failed connection returns false without starting a timer, and the
// connection closes when x goes out of scope. Otherwise the lambda's copy of the shared_ptr keeps
// the connection open until the timer is deleted.
bool platziere(qint64 pid, const QRect& platz, int wartezeitMs, std::function<void(bool)> fertig,
               const QString& anzeige)
{
    auto x = std::make_shared<XAnzeige>(anzeige);
    if (pid <= 0 || !x->ok()) return false;
    // The program shows its window some time after its start: the search runs in the event loop until then.
    auto* uhr = new QTimer;
    // The timer has no parent. It deletes itself through deleteLater in schritt.
    uhr->setInterval(100);
    auto seit = std::make_shared<QElapsedTimer>();
    seit->start();
    // Each tick makes one attempt and keeps the timer running only while the window is unplaced,
    // time remains and the connection works. A found window whose configure request failed also
    // counts as unplaced and is tried again. With wartezeitMs 15000 that gives about 150 attempts.
    auto schritt = [=] {
        const bool platziert = x->platziereJetzt(pid, platz);
        if (!platziert && seit->elapsed() < wartezeitMs && x->ok()) return;
        uhr->stop();
        uhr->deleteLater();
        if (fertig) fertig(platziert);
    };
    // The timer itself is the context object, so the connection and the lambda go away together
    // with it.
    QObject::connect(uhr, &QTimer::timeout, uhr, schritt);
    // The first attempt comes after 100 ms, not at once.
    uhr->start();
    return true;
}

} // namespace prozessfenster
