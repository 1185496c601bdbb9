// Placing the window of another process on an X11 display: the test starts an X server of its own (Xvfb) and
// shows a window that carries a process id, as a started program would.
#include "platform/ProzessFenster.h"

#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <xcb/xcb.h>

namespace {

class XServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
        // The server writes the number of the display it took to its output once it is ready.
        server.start(xvfb,
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ASSERT_TRUE(server.waitForStarted(10000));
        QByteArray nr;
        while (!nr.contains('\n') && server.waitForReadyRead(10000))
            nr += server.readAllStandardOutput();
        ASSERT_TRUE(nr.contains('\n')) << "no display number from Xvfb";
        anzeige = QStringLiteral(":") + QString::fromLatin1(nr.trimmed());
        c = xcb_connect(anzeige.toLatin1().constData(), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(c));
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    }
    void TearDown() override
    {
        if (c) xcb_disconnect(c);
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished(10000);
        }
    }
    xcb_atom_t atom(const char* name)
    {
        auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r->atom;
        free(r);
        return a;
    }
    // A shown window at 10,10 of 200x100 that names pid as its process.
    xcb_window_t fenster(uint32_t pid)
    {
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 10, 10, 200, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
        xcb_map_window(c, w);
        xcb_flush(c);
        return w;
    }
    QRect geometrie(xcb_window_t w)
    {
        auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        const QRect r(g->x, g->y, g->width, g->height);
        free(g);
        return r;
    }
    // Runs the event loop until the placement reports its end.
    std::optional<bool> warteAufEnde(qint64 pid, const QRect& platz, int wartezeitMs)
    {
        std::optional<bool> ergebnis;
        QEventLoop schleife;
        const bool gestartet = prozessfenster::platziere(
            pid, platz, wartezeitMs,
            [&](bool platziert) {
                ergebnis = platziert;
                schleife.quit();
            },
            anzeige);
        EXPECT_TRUE(gestartet);
        if (!gestartet) return ergebnis;
        QTimer::singleShot(wartezeitMs + 10000, &schleife, &QEventLoop::quit);
        schleife.exec();
        return ergebnis;
    }

    QProcess server;
    QString anzeige;
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
};

} // namespace

// The window of the process is found among the others and takes the place asked for, also a place partly off
// the screen; a process without a window is given up after the waiting time and nothing moves.
TEST_F(XServer, TheWindowOfTheProcessTakesItsPlace)
{
    const xcb_window_t fremd = fenster(1111);
    const xcb_window_t eigen = fenster(4242);
    const struct
    {
        QRect platz;
    } faelle[] = {{QRect(112, 84, 800, 600)}, {QRect(-67, -20, 1200, 900)}, {QRect(0, 0, 1, 1)}};
    for (const auto& f : faelle) {
        const auto e = warteAufEnde(4242, f.platz, 5000);
        ASSERT_TRUE(e.has_value());
        EXPECT_TRUE(*e);
        EXPECT_EQ(geometrie(eigen), f.platz);
    }
    EXPECT_EQ(geometrie(fremd), QRect(10, 10, 200, 100));
    const auto keins = warteAufEnde(777, QRect(0, 0, 300, 300), 300);
    ASSERT_TRUE(keins.has_value());
    EXPECT_FALSE(*keins);
    EXPECT_EQ(geometrie(fremd), QRect(10, 10, 200, 100));
}

// Without a display, or for no process, there is nothing to wait for.
TEST(ProzessFenster, NoDisplayNoPlacement)
{
    EXPECT_FALSE(prozessfenster::platziere(4242, QRect(0, 0, 10, 10), 100, {}, QStringLiteral(":65000")));
    EXPECT_FALSE(prozessfenster::platziere(0, QRect(0, 0, 10, 10), 100, {}, QStringLiteral(":65000")));
}
