// Writes the program's desktop icon in the sizes of the hicolor icon theme:
//   darvello_makeicons <folder>   writes <folder>/<N>x<N>/apps/darvello.png
// The icon is the one the program's windows show, drawn by the program's own code.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "ui/shell/toolbaricons.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: darvello_makeicons <folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = folder + QStringLiteral("/darvello.png");
        if (!QDir().mkpath(folder) || !ProgramIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "The icon %s could not be written.\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
