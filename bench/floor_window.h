// What both floors of the window benchmark share: a window of the board's size
// that keeps one 200 ms timer running, as the idle board keeps its timers.
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

inline int runAsFloor(QApplication& app, QWidget& window, const QString& title)
{
    window.setWindowTitle(title);
    window.setFixedSize(748, 145);
    QTimer timer;
    timer.setInterval(200);
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start();
    window.show();
    return app.exec();
}
