#pragma once

#include <QPushButton>

namespace orvenna::desktop {

// A push button of the board. Besides Space, Return and Enter click it while it
// has the focus, as buttons of the classic desktop do outside dialogs too.
class BoardButton final : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace orvenna::desktop
