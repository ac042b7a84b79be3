#pragma once

#include <QWidget>
#include <array>
#include <variant>
#include <vector>

#include "board/board.h"

class QPushButton;

namespace orvenna::desktop {

// Draws the board model: labels and lines in their stacking order, the push
// buttons above them. Reports clicks on the board in twips and button clicks.
class BoardWidget final : public QWidget {
    Q_OBJECT
public:
    explicit BoardWidget(const Board& board, QWidget* parent = nullptr);

    // Repaints where the changed labels and lines were and where they are now.
    void refresh(const std::vector<ControlRef>& changed);
    QPushButton* button(ButtonId id) const { return buttons_[index(id)]; }
    QSize sizeHint() const override;

signals:
    void buttonClicked(ButtonId button);
    void clickedAt(QPointF twips);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    using Item = std::variant<LabelId, LineId>;

    QRect rectOf(LabelId id) const;
    void createButtons();

    const Board& board_;
    std::vector<Item> bottomFirst_;
    std::array<QFont, kLabelCount> fonts_;
    std::array<QRect, kLabelCount> shownRects_;
    std::array<QPushButton*, kButtonCount> buttons_{};
    bool pressed_ = false;
};

}  // namespace orvenna::desktop
