/*
 * Clicks on the first press of Return or Enter; repeats of a held key go to QPushButton.
 */
#include "desktop/board_button.h"

#include <QKeyEvent>

namespace orvenna::desktop {

void BoardButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace orvenna::desktop
