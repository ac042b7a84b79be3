// The floor for the window benchmark: a Qt Widgets window of the board's size
// that keeps one 200 ms timer running and draws nothing of its own.

#include "floor_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    return runAsFloor(app, window, QStringLiteral("minimal window"));
}
