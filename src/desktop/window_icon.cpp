#include "desktop/window_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orvenna::desktop {

QIcon trainIcon()
{
    QPixmap picture(32, 32);
    picture.fill(QColor(0, 128, 128));
    QPainter painter(&picture);
    // Yellow track along the bottom.
    painter.fillRect(0, 27, 32, 3, QColor(255, 255, 0));
    // The body with its long rounded nose pointing left.
    QPainterPath body;
    body.moveTo(31, 9);
    body.lineTo(14, 9);
    body.cubicTo(6, 9, 1, 17, 1, 24);
    body.lineTo(31, 24);
    body.closeSubpath();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(body);
    painter.fillRect(5, 19, 26, 3, QColor(0, 0, 255));                      // stripe
    painter.fillRect(15, 12, 5, 4, QColor(0, 0, 128));                     // cab window
    for (int x = 22; x < 31; x += 4)
        painter.fillRect(x, 12, 3, 4, QColor(0, 0, 128));                  // passenger windows
    painter.end();
    return QIcon(picture);
}

}  // namespace orvenna::desktop
