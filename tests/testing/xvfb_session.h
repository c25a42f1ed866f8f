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
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace xvfbtest {

class XvfbSession {
  public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 800;

    // The Xvfb program, or "" when it is not installed.
    static QString XvfbPath() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

    ~XvfbSession() {
        StopProgram();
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
                            QStringLiteral("%1x%2x24").arg(kWidth).arg(kHeight),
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

    // Runs the program on the display with HOME (and the settings folder
    // under it) set to home.
    bool StartProgram(const QString& program, const QStringList& arguments, const QString& home,
                      QString* error) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
    int lock_ = -1;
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
