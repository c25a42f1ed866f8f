// Darvello: the program's entry point.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Darvello 10");
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
