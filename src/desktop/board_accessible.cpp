/*
 * Builds the accessibility tree of the board: texts without widgets of their own, followed by the
 * real buttons. The constructor fills texts_ and announced_ in step, so one index serves the child
 * lookup, the name last told and the event that reports a new one. The announce methods turn a
 * label or the marker into that index. Names, rectangles and states are read from the board when
 * asked for, so the tree needs no updating when the model changes.
 */
#include "desktop/board_accessible.h"

#include <QPushButton>
#include <algorithm>

#include "board/reading_order.h"
#include "board/route_map.h"
#include "desktop/board_widget.h"
#include "desktop/qt_text.h"

namespace orvenna::desktop {

namespace {

// One text of the board: a label's caption, or the marker's place when no label is given.
class BoardText final : public QAccessibleInterface {
public:
    BoardText(BoardWidget* board, QAccessibleInterface* parent, std::optional<LabelId> label)
        : board_(board), parent_(parent), label_(label)
    {
    }

    bool isValid() const override { return board_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        // Only a name is offered; descriptions, values and the like stay empty.
        if (t != QAccessible::Name)
            return {};
        const Board& model = board_->model();
        if (!label_)
            return toQString(markerPlace(model));
        return toQString(model.label(*label_).caption);
    }

    QRect rect() const override
    {
        // The marker takes its place on screen from Label37.
        const QRect local = label_ ? board_->labelRect(*label_) : board_->labelRect(LabelId::Label37);
        if (local.isEmpty())
            return {};
        return QRect(board_->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        // A label without words counts as invisible even while the model shows it; the marker goes
        // by Label37 alone.
        const bool shown = label_ ? board_->model().label(*label_).visible && !text(QAccessible::Name).isEmpty()
                                  : board_->model().label(LabelId::Label37).visible;
        s.invisible = !shown || !board_->isVisible();
        return s;
    }

private:
    BoardWidget* board_;
    QAccessibleInterface* parent_;
    std::optional<LabelId> label_;
};

}  // namespace

BoardAccessible::BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Client)
{
    for (LabelId label : readingOrder()) {
        texts_.push_back(new BoardText(board, this, label));
        QAccessible::registerAccessibleInterface(texts_.back());
    }
    texts_.push_back(new BoardText(board, this, std::nullopt));
    QAccessible::registerAccessibleInterface(texts_.back());
    // Starting from the present names keeps the first announcement of an unchanged text quiet.
    for (QAccessibleInterface* text : texts_)
        announced_.push_back(text->text(QAccessible::Name));
}

BoardAccessible::~BoardAccessible()
{
    // Qt's cache owns the interfaces registered with it, so they are deleted through it by id and
    // not with delete.
    for (QAccessibleInterface* text : texts_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(text));
}

BoardWidget* BoardAccessible::board() const { return static_cast<BoardWidget*>(widget()); }

int BoardAccessible::childCount() const { return static_cast<int>(texts_.size()) + kButtonCount; }

QAccessibleInterface* BoardAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (index < static_cast<int>(texts_.size()))
        return texts_[index];
    // Buttons are numbered after the texts: with 10 texts, index 12 is button 2.
    const int button = index - static_cast<int>(texts_.size());
    return QAccessible::queryAccessibleInterface(board()->button(static_cast<ButtonId>(button)));
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Goes through child(), so that both directions number texts and buttons by the same rule.
    for (int i = 0; i < childCount(); ++i)
        if (this->child(i) == child)
            return i;
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    // From the last child back, since the buttons lie above the painted texts and a later button
    // above an earlier one.
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* c = child(i);
        if (c != nullptr && !c->state().invisible && c->rect().contains(x, y))
            return c;
    }
    return nullptr;
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return toQString(board()->model().formCaption());
    return QAccessibleWidget::text(t);
}

void BoardAccessible::announce(LabelId label)
{
    const auto order = readingOrder();
    // A position in the reading order is also the index into texts_, as the constructor added the
    // labels in that order; a label outside it has no text to announce.
    const auto at = std::find(order.begin(), order.end(), label);
    if (at == order.end())
        return;
    announceText(static_cast<std::size_t>(at - order.begin()));
}

// The constructor added the marker's text last.
void BoardAccessible::announceMarker() { announceText(texts_.size() - 1); }

// Only a new name is news: a label also changes by its colours and place.
void BoardAccessible::announceText(std::size_t index)
{
    QString name = texts_[index]->text(QAccessible::Name);
    if (name == announced_[index])
        return;
    // Stored before the event goes out, so that a call made while it is handled finds nothing new.
    announced_[index] = std::move(name);
    QAccessibleEvent event(texts_[index], QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* BoardAccessible::create(const QString& className, QObject* object)
{
    // The string must equal the class's meta-object name, namespace included. For other objects
    // null lets Qt go on to its other factories.
    if (className == QLatin1String("orvenna::desktop::BoardWidget") && object && object->isWidgetType())
        return new BoardAccessible(static_cast<BoardWidget*>(object));
    return nullptr;
}

}  // namespace orvenna::desktop
