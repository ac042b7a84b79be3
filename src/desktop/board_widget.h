#pragma once

#include <QAccessible>
#include <QRegion>
#include <QWidget>
#include <array>
#include <variant>
#include <vector>

#include "board/board.h"
#include "board/paint_order.h"
#include "desktop/column_index.h"
#include "desktop/label_painter.h"
#include "desktop/line_painter.h"

class QPushButton;

namespace orvenna::desktop {

// Draws the board model: labels and lines in their stacking order, the push
// buttons above them. Reports clicks on the board in twips and button clicks.
class BoardWidget final : public QWidget, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit BoardWidget(const Board& board, QWidget* parent = nullptr);
    ~BoardWidget() override;

    // Repaints at once, as one region, where the changed labels and lines were
    // and where they are now, leaving out what a change cannot show: a label
    // that stays hidden, and places that an opaque label above hides.
    void refresh(const std::vector<ControlRef>& changed);
    QPushButton* button(ButtonId id) const { return buttons_[index(id)]; }
    const Board& model() const { return board_; }
    // Where a label is shown, in the widget's pixels; empty while it is hidden.
    QRect labelRect(LabelId id) const { return labels_[index(id)].shownRect(); }
    QSize sizeHint() const override;
    // Shows the buttons' texts and the route map's station names in the
    // board's language, after a switch; the labels' captions follow as changes.
    void showLanguage();
    // Whether screen readers are shown each new narration, to speak it at once.
    void setNarrationAnnounced(bool on) { announceNarration_ = on; }

signals:
    void buttonClicked(ButtonId button);
    void clickedAt(QPointF twips);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    using Item = Drawable;

    // What of `area` the opaque labels above the item at `position` of
    // bottomFirst_ leave to be seen.
    QRegion uncovered(std::size_t position, QRegion area) const;
    // Keeps the rectangle where the item at `position` of bottomFirst_ is
    // shown, empty while it is hidden, for the paint and the refresh.
    void keepShownRect(std::size_t position, const QRect& rect);
    // Keeps a line's shown rectangle for the paint, empty while it is hidden.
    void keepLineRect(int line);
    void createButtons();
    void showButtonTexts();
    void makeLabels();
    void showMapStations();
    // Where the shown buttons lie: a repaint that meets one repaints it too.
    std::vector<QRect> shownButtonRects() const;
    std::string tooltip(LabelId label) const;
    void announce(const std::vector<ControlRef>& changed);
    void accessibilityActiveChanged(bool active) override { accessibilityActive_ = active; }

    const Board& board_;
    std::vector<Item> bottomFirst_;
    std::array<std::size_t, kLabelCount> labelPositions_{};  // in bottomFirst_
    std::array<std::size_t, kLineCount> linePositions_{};
    ColumnIndex::Items opaquePositions_;  // of the opaque labels
    std::vector<LabelPainter> labels_;
    language::Language fontsOf_ = language::Language::Japanese;  // the language of the labels' fonts
    std::vector<LinePainter> lines_;
    std::array<bool, kLineCount> linesShown_{};
    std::vector<QRect> shownRects_;  // of each item of bottomFirst_, empty while it is hidden
    ColumnIndex shownItems_;         // the items of bottomFirst_ by where they are shown
    std::vector<QRect> dirty_;  // what a refresh repaints, kept so that its room is made once
    std::array<QPushButton*, kButtonCount> buttons_{};
    bool pressed_ = false;
    // Whether a screen reader listens, as the accessibility bridge last told:
    // asked at every refresh, the bridge would be looked up each time.
    bool accessibilityActive_ = false;
    bool announceNarration_ = true;
};

}  // namespace orvenna::desktop
