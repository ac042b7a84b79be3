#include "desktop/board_widget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "desktop/board_button.h"
#include "desktop/fonts.h"
#include "desktop/label_painter.h"
#include "desktop/qt_colour.h"
#include "desktop/qt_text.h"

namespace orvenna::desktop {

namespace {
int stackOf(const std::variant<LabelId, LineId>& item)
{
    return std::visit([](auto id) { return design(id).stack; }, item);
}

QRect buttonRect(const ButtonDesign& b)
{
    const int x = toPixels(static_cast<float>(b.left));
    const int y = toPixels(static_cast<float>(b.top));
    return QRect(x, y, toPixels(static_cast<float>(b.left + b.width)) - x,
                 toPixels(static_cast<float>(b.top + b.height)) - y);
}
}  // namespace

BoardWidget::BoardWidget(const Board& board, QWidget* parent) : QWidget(parent), board_(board)
{
    for (int i = 0; i < kLabelCount; ++i) {
        bottomFirst_.emplace_back(static_cast<LabelId>(i));
        fonts_[i] = labelFont(labelDesigns()[i]);
    }
    for (int i = 0; i < kLineCount; ++i)
        bottomFirst_.emplace_back(static_cast<LineId>(i));
    std::sort(bottomFirst_.begin(), bottomFirst_.end(),
              [](const Item& a, const Item& b) { return stackOf(a) > stackOf(b); });
    for (int i = 0; i < kLabelCount; ++i)
        shownRects_[i] = rectOf(static_cast<LabelId>(i));

    setFixedSize(sizeHint());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    createButtons();
}

QSize BoardWidget::sizeHint() const
{
    const FormDesign& form = formDesign();
    return QSize(toPixels(static_cast<float>(form.clientWidth)), toPixels(static_cast<float>(form.clientHeight)));
}

QRect BoardWidget::rectOf(LabelId id) const
{
    return labelRect(design(id), board_.label(id), fonts_[index(id)]);
}

// Buttons are created in tab order; a later sibling lies above an earlier one,
// which puts Command5 above Command4 where they overlap.
void BoardWidget::createButtons()
{
    QWidget* previous = nullptr;
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonDesign& d = buttonDesigns()[i];
        auto* button = new BoardButton(toQString(d.caption), this);
        button->setObjectName(toQString(d.name));
        button->setGeometry(buttonRect(d));
        button->setFocusPolicy(Qt::StrongFocus);
        const auto id = static_cast<ButtonId>(i);
        connect(button, &QPushButton::clicked, this, [this, id] { emit buttonClicked(id); });
        if (previous != nullptr)
            setTabOrder(previous, button);
        previous = button;
        buttons_[i] = button;
    }
}

void BoardWidget::refresh(const std::vector<ControlRef>& changed)
{
    for (ControlRef control : changed) {
        if (control.kind == ControlKind::Label) {
            const auto id = static_cast<LabelId>(control.index);
            const QRect now = rectOf(id);
            update(shownRects_[control.index].united(now));
            shownRects_[control.index] = now;
        } else if (control.kind == ControlKind::Line) {
            update(lineRect(design(static_cast<LineId>(control.index))));
        }
    }
}

void BoardWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    const QRect dirty = event->rect();
    painter.fillRect(dirty, toQColor(formDesign().backColor, pal));
    for (const Item& item : bottomFirst_) {
        if (const auto* label = std::get_if<LabelId>(&item)) {
            const LabelState& state = board_.label(*label);
            if (state.visible && shownRects_[index(*label)].intersects(dirty))
                paintLabel(painter, design(*label), state, fonts_[index(*label)], pal);
        } else {
            const LineId line = std::get<LineId>(item);
            if (board_.visible(line) && lineRect(design(line)).intersects(dirty))
                paintLine(painter, design(line), pal);
        }
    }
}

bool BoardWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QPointF twips = QPointF(help->pos()) * kTwipsPerPixel;
    const std::optional<LabelId> label = board_.labelAt(static_cast<float>(twips.x()), static_cast<float>(twips.y()));
    if (label && !design(*label).tooltip.empty()) {
        QToolTip::showText(help->globalPos(), toQString(design(*label).tooltip), this, shownRects_[index(*label)]);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void BoardWidget::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button on the board.
void BoardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()))
        emit clickedAt(event->position() * kTwipsPerPixel);
}

}  // namespace orvenna::desktop
