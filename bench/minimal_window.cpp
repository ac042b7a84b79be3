// The floor for the window benchmark: a Qt Widgets window of the board's size
// that keeps one 200 ms timer running and draws nothing of its own.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal window"));
    window.setFixedSize(748, 145);
    QTimer timer;
    timer.setInterval(200);
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start();
    window.show();
    return app.exec();
}
