#pragma once
// The whole program under a virtual X display: XvfbSession starts Xvfb on a
// free display, runs the program there with a home folder of the test's
// own, and grabs the screen into a QImage (through xcb), for tests that look
// at what a user would see.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace xvfbtest {

class XvfbSession {
  public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 800;

    explicit XvfbSession(int width = kWidth, int height = kHeight)
        : width_(width), height_(height) {}

    // The Xvfb program, or "" when it is not installed.
    static QString XvfbPath() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }
    // The window manager the sessions that want one run, or "" when it is not installed.
    static QString WindowManagerPath() {
        return QStandardPaths::findExecutable(QStringLiteral("openbox"));
    }

    ~XvfbSession() {
        StopProgram();
        if (windowManager_.state() != QProcess::NotRunning) {
            windowManager_.terminate();
            if (!windowManager_.waitForFinished(5000)) windowManager_.kill();
        }
        StopServer();
        if (lock_ >= 0) close(lock_);  // lets the next virtual-display test start
    }

    void StopServer() {
        if (xvfb_.state() != QProcess::NotRunning) {
            xvfb_.terminate();
            if (!xvfb_.waitForFinished(5000)) xvfb_.kill();
            xvfb_.waitForFinished(5000);
        }
    }

    // Starts Xvfb; it picks a free display number and tells it on its output. One
    // virtual-display test runs at a time on the machine (a lock file held for the session's
    // life), so that two servers started together never race for one display.
    bool Start(QString* error) {
        const std::string lockPath = QDir::tempPath().toStdString() + "/darvello-xvfb-tests.lock";
        lock_ = open(lockPath.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
        if (lock_ >= 0) flock(lock_, LOCK_EX);
        xvfb_.setProgram(XvfbPath());
        xvfb_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                            QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("%1x%2x24").arg(width_).arg(height_),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        xvfb_.start();
        if (!xvfb_.waitForStarted(10000)) {
            *error = QStringLiteral("Xvfb did not start: ") + xvfb_.errorString();
            return false;
        }
        QDeadlineTimer deadline(20000);
        QByteArray out;
        while (!out.contains('\n') && !deadline.hasExpired()) {
            xvfb_.waitForReadyRead(500);
            out += xvfb_.readAllStandardOutput();
            if (xvfb_.state() == QProcess::NotRunning) break;
        }
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (!ok) {
            *error = QStringLiteral("Xvfb gave no display number: ") +
                     QString::fromLocal8Bit(xvfb_.readAllStandardError());
            return false;
        }
        display_ = QStringLiteral(":%1").arg(number);
        return true;
    }

    QString Display() const { return display_; }

    // Starts the window manager on the display, with a configuration folder of its own under
    // home, and waits until it has taken the screen (it names itself on the root window).
    bool StartWindowManager(const QString& home, QString* error) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        windowManager_.setProcessEnvironment(env);
        windowManager_.setProcessChannelMode(QProcess::MergedChannels);
        windowManager_.start(WindowManagerPath(), {});
        if (!windowManager_.waitForStarted(10000)) {
            *error =
                QStringLiteral("the window manager did not start: ") + windowManager_.errorString();
            return false;
        }
        Connection connection(display_);
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            if (connection.ok() &&
                !connection.Property(connection.Root(), "_NET_SUPPORTING_WM_CHECK").isEmpty())
                return true;
            QThread::msleep(50);
        }
        *error = QStringLiteral("the window manager did not take the screen: ") +
                 QString::fromLocal8Bit(windowManager_.readAll());
        return false;
    }

    // A top-level window of the display as its window manager shows it.
    struct ShownWindow {
        bool found = false;
        QRect inside;          // on the screen
        QMargins decorations;  // the window manager's title bar and borders
        bool maximised = false;
        QRect Outer() const { return inside.marginsAdded(decorations); }
    };

    // The shown window whose caption starts with captionStart, once its place has kept still
    // for half a second (a window manager places a window in steps), at most ms.
    ShownWindow SettledWindow(const QString& captionStart, int ms = 30000) const {
        const QDeadlineTimer deadline(ms);
        ShownWindow last;
        QDeadlineTimer still(500);
        while (!deadline.hasExpired()) {
            const ShownWindow now = Window(captionStart);
            if (!now.found || now.inside != last.inside || now.decorations != last.decorations ||
                now.maximised != last.maximised)
                still.setRemainingTime(500);
            else if (still.hasExpired())
                return now;
            last = now;
            QThread::msleep(50);
        }
        return last;
    }

    ShownWindow Window(const QString& captionStart) const {
        ShownWindow shown;
        Connection connection(display_);
        if (!connection.ok()) return shown;
        const xcb_window_t window = connection.Find(captionStart);
        if (window == XCB_WINDOW_NONE) return shown;
        const std::unique_ptr<xcb_get_geometry_reply_t, void (*)(void*)> geometry(
            xcb_get_geometry_reply(connection.get(), xcb_get_geometry(connection.get(), window),
                                   nullptr),
            std::free);
        const std::unique_ptr<xcb_translate_coordinates_reply_t, void (*)(void*)> corner(
            xcb_translate_coordinates_reply(
                connection.get(),
                xcb_translate_coordinates(connection.get(), window, connection.Root(), 0, 0),
                nullptr),
            std::free);
        if (!geometry || !corner) return shown;
        shown.found = true;
        shown.inside = QRect(corner->dst_x, corner->dst_y, geometry->width, geometry->height);
        const QByteArray extents = connection.Property(window, "_NET_FRAME_EXTENTS");
        if (extents.size() >= 16) {
            const auto* e = reinterpret_cast<const uint32_t*>(extents.constData());
            shown.decorations = QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]),
                                         static_cast<int>(e[1]), static_cast<int>(e[3]));
        }
        const QByteArray states = connection.Property(window, "_NET_WM_STATE");
        const xcb_atom_t vertical = connection.Atom("_NET_WM_STATE_MAXIMIZED_VERT");
        const xcb_atom_t horizontal = connection.Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        bool v = false, h = false;
        for (qsizetype i = 0; i + 4 <= states.size(); i += 4) {
            const xcb_atom_t atom = *reinterpret_cast<const xcb_atom_t*>(states.constData() + i);
            v = v || atom == vertical;
            h = h || atom == horizontal;
        }
        shown.maximised = v && h;
        return shown;
    }

    // Closes the shown window whose caption starts with captionStart as its close box does
    // (the window manager's close message); false when there is no such window.
    bool CloseWindow(const QString& captionStart) const {
        Connection connection(display_);
        if (!connection.ok()) return false;
        const xcb_window_t window = connection.Find(captionStart);
        if (window == XCB_WINDOW_NONE) return false;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = connection.Atom("WM_PROTOCOLS");
        message.data.data32[0] = connection.Atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection.get(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        // And through the window manager, as its close box does: it asks the window it manages
        // for that caption, which is the one the program draws in.
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = connection.Atom("_NET_CLOSE_WINDOW");
        request.data.data32[0] = XCB_CURRENT_TIME;
        request.data.data32[1] = 2;  // asked by a pager, on the user's behalf
        xcb_send_event(connection.get(), 0, connection.Root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(connection.get());
        return true;
    }

    // Waits until the program has ended by itself, at most ms.
    bool WaitForProgramEnd(int ms) {
        return program_.state() == QProcess::NotRunning || program_.waitForFinished(ms);
    }

    // Runs the program on the display with HOME (and the settings folder
    // under it) set to home, and the variables of extra besides.
    bool StartProgram(const QString& program, const QStringList& arguments, const QString& home,
                      QString* error, const QProcessEnvironment& extra = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(extra);
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        program_.setProcessEnvironment(env);
        program_.setProcessChannelMode(QProcess::MergedChannels);
        program_.start(program, arguments);
        if (!program_.waitForStarted(10000)) {
            *error = QStringLiteral("the program did not start: ") + program_.errorString();
            return false;
        }
        return true;
    }

    bool ProgramRunning() const { return program_.state() == QProcess::Running; }
    QString ProgramOutput() { return QString::fromLocal8Bit(program_.readAll()); }

    void StopProgram() {
        if (program_.state() == QProcess::NotRunning) return;
        program_.terminate();
        if (!program_.waitForFinished(5000)) program_.kill();
        program_.waitForFinished(5000);
    }

    // The whole screen, or a null image when it cannot be read.
    QImage Grab() const {
        const QByteArray name = display_.toLocal8Bit();
        xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
        const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> owner(connection,
                                                                                   xcb_disconnect);
        if (xcb_connection_has_error(connection)) return {};
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (!screen || screen->root_depth != 24) return {};
        xcb_get_image_cookie_t cookie =
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                          screen->width_in_pixels, screen->height_in_pixels, ~0U);
        const std::unique_ptr<xcb_get_image_reply_t, void (*)(void*)> reply(
            xcb_get_image_reply(connection, cookie, nullptr), std::free);
        if (!reply) return {};
        const int width = screen->width_in_pixels;
        const int height = screen->height_in_pixels;
        const int length = xcb_get_image_data_length(reply.get());
        if (length < width * height * 4) return {};
        // 32 bits a pixel, blue first: the layout of QImage::Format_RGB32.
        QImage image(xcb_get_image_data(reply.get()), width, height, width * 4,
                     QImage::Format_RGB32);
        return image.copy();
    }

    // What the display shows, for a failure message: the name and size of every window mapped
    // on it, or why it cannot be read.
    QString DescribeWindows() const {
        const QByteArray name = display_.toLocal8Bit();
        xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
        const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> owner(connection,
                                                                                   xcb_disconnect);
        if (xcb_connection_has_error(connection))
            return QStringLiteral("display %1 cannot be reached").arg(display_);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        QString text = QStringLiteral("display %1:").arg(display_);
        QList<xcb_window_t> pending{screen->root};
        int shown = 0;
        while (!pending.isEmpty() && shown < 40) {
            const xcb_window_t window = pending.takeFirst();
            const std::unique_ptr<xcb_query_tree_reply_t, void (*)(void*)> tree(
                xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr),
                std::free);
            if (!tree) continue;
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
                const xcb_window_t child = children[i];
                const std::unique_ptr<xcb_get_window_attributes_reply_t, void (*)(void*)> attr(
                    xcb_get_window_attributes_reply(
                        connection, xcb_get_window_attributes(connection, child), nullptr),
                    std::free);
                if (!attr || attr->map_state != XCB_MAP_STATE_VIEWABLE) continue;
                const std::unique_ptr<xcb_get_geometry_reply_t, void (*)(void*)> geometry(
                    xcb_get_geometry_reply(connection, xcb_get_geometry(connection, child),
                                           nullptr),
                    std::free);
                const std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> title(
                    xcb_get_property_reply(connection,
                                           xcb_get_property(connection, 0, child, XCB_ATOM_WM_NAME,
                                                            XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                           nullptr),
                    std::free);
                QString caption;
                if (title)
                    caption = QString::fromUtf8(
                        static_cast<const char*>(xcb_get_property_value(title.get())),
                        xcb_get_property_value_length(title.get()));
                if (!caption.isEmpty() && geometry) {
                    text += QStringLiteral(" [\"%1\" %2x%3]")
                                .arg(caption)
                                .arg(geometry->width)
                                .arg(geometry->height);
                    ++shown;
                }
                pending.append(child);
            }
        }
        if (shown == 0) text += QStringLiteral(" no named window shown");
        return text;
    }

    // Grabs the screen until seen says it shows what is awaited, or the
    // time is up; returns the last picture.
    QImage WaitForScreen(const std::function<bool(const QImage&)>& seen, int milliseconds) {
        QDeadlineTimer deadline(milliseconds);
        QImage shot;
        while (!deadline.hasExpired()) {
            shot = Grab();
            if (!shot.isNull() && seen(shot)) return shot;
            if (!ProgramRunning()) return shot;
            QThread::msleep(250);
        }
        return shot;
    }

  private:
    // A connection to the display, with the atoms and properties the queries read.
    class Connection {
      public:
        explicit Connection(const QString& display)
            : connection_(xcb_connect(display.toLocal8Bit().constData(), nullptr)) {}
        ~Connection() { xcb_disconnect(connection_); }
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        bool ok() const { return xcb_connection_has_error(connection_) == 0; }
        xcb_connection_t* get() const { return connection_; }
        xcb_window_t Root() const {
            return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        }
        xcb_atom_t Atom(const char* name) const {
            const std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> reply(
                xcb_intern_atom_reply(
                    connection_,
                    xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
                    nullptr),
                std::free);
            return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        }
        QByteArray Property(xcb_window_t window, const char* name) const {
            return Property(window, Atom(name));
        }
        QByteArray Property(xcb_window_t window, xcb_atom_t atom) const {
            const std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> reply(
                xcb_get_property_reply(connection_,
                                       xcb_get_property(connection_, 0, window, atom,
                                                        XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                       nullptr),
                std::free);
            if (!reply) return {};
            return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                              xcb_get_property_value_length(reply.get()) * (reply->format / 8));
        }
        // The viewable window, at any depth below the root (a window manager puts each
        // top-level window into a frame of its own), whose caption starts with captionStart.
        xcb_window_t Find(const QString& captionStart) const {
            QList<xcb_window_t> pending{Root()};
            while (!pending.isEmpty()) {
                const xcb_window_t window = pending.takeFirst();
                const std::unique_ptr<xcb_query_tree_reply_t, void (*)(void*)> tree(
                    xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr),
                    std::free);
                if (!tree) continue;
                const xcb_window_t* children = xcb_query_tree_children(tree.get());
                for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
                    const std::unique_ptr<xcb_get_window_attributes_reply_t, void (*)(void*)>
                        attributes(
                            xcb_get_window_attributes_reply(
                                connection_, xcb_get_window_attributes(connection_, children[i]),
                                nullptr),
                            std::free);
                    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
                    if (QString::fromUtf8(Property(children[i], XCB_ATOM_WM_NAME))
                            .startsWith(captionStart))
                        return children[i];
                    pending.append(children[i]);
                }
            }
            return XCB_WINDOW_NONE;
        }

      private:
        xcb_connection_t* connection_;
    };

    int width_;
    int height_;
    int lock_ = -1;
    QProcess windowManager_;
    QProcess xvfb_;
    QProcess program_;
    QString display_;
};

// The share of the picture's pixels that pass test.
inline double PixelShare(const QImage& image, const std::function<bool(QRgb)>& test) {
    if (image.isNull()) return 0;
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (test(line[x])) ++count;
    }
    return static_cast<double>(count) / (static_cast<double>(image.width()) * image.height());
}

}  // namespace xvfbtest
