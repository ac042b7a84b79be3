/*
 * Presents the painted board to screen readers as one flat list of children: texts, then the
 * gauge, then the buttons. The constructor builds and registers the painted parts, and the child
 * functions translate between indexes and interfaces. Changes come in through announce and
 * announceMarker, which compare the current words with those in announced_ and go on only when
 * they differ, so texts_ and announced_ must keep the same indexes. A label's text object lives as
 * long as the board's interface, while each new narration gets an object of its own.
 */
#include "desktop/board_accessible.h"

#include <QPushButton>
#include <algorithm>

#include "board/control_roles.h"
#include "board/reading_order.h"
#include "board/spoken_board.h"
#include "desktop/board_widget.h"
#include "desktop/qt_text.h"

namespace orvenna::desktop {

namespace {

// Long enough for a screen reader to read every narration it was told about
// at the fastest rate, where a station stop shows four within a second.
constexpr std::size_t kKeptNarrations = 16;

// A part of the board without children of its own, painted, not a widget.
class BoardPart : public QAccessibleInterface {
public:
    // Both pointers are borrowed. The parent deletes its parts in its destructor, so a part does
    // not outlive it.
    BoardPart(BoardWidget* board, BoardAccessible* parent) : board_(board), parent_(parent) {}

    bool isValid() const override { return board_ != nullptr; }
    // With no QObject behind it, a part is known to Qt only by the id it gets when registered.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // An empty label gives a null rectangle, which contains no point, so childAt cannot hit it.
    // Only the corner is mapped, as the size is the same in both coordinate systems.
    QRect onScreen(LabelId label) const
    {
        const QRect local = board_->labelRect(label);
        return local.isEmpty() ? QRect() : QRect(board_->mapToGlobal(local.topLeft()), local.size());
    }

    BoardWidget* board_;
    BoardAccessible* parent_;
};

// One text of the board: a label's caption as it is now, a narration as it was
// shown, or the marker's place when no label is given.
class BoardText final : public BoardPart {
public:
    BoardText(BoardWidget* board, BoardAccessible* parent, std::optional<LabelId> label,
              std::optional<QString> narration = std::nullopt)
        : BoardPart(board, parent), label_(label), narration_(std::move(narration))
    {
    }

    QAccessible::Role role() const override { return narration_ ? QAccessible::Notification : QAccessible::StaticText; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        // The stored words come before the model's, so an older narration still reads as it was
        // shown after the status board's caption has moved on.
        if (narration_)
            return *narration_;
        const Board& model = board_->model();
        if (!label_)
            return toQString(markerName(model));
        return toQString(spokenText(model.label(*label_).caption));
    }

    // The clock is labelled by "時間", and "時間" is the clock's label.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
        if (!label_)
            return out;
        // Each pair gives the other object and what that object is to this one: Label for the text
        // that names this one, Labelled for a text this one names. A caller's match can ask for
        // either or both.
        if (const auto naming = namingLabelOf(*label_); naming && (match & QAccessible::Label))
            out.append({parent_->textOf(*naming), QAccessible::Label});
        if (const auto named = labelNamedBy(*label_); named && (match & QAccessible::Labelled)) {
            out.append({parent_->textOf(*named), QAccessible::Labelled});
            // The caption of the speed number names the gauge's bar too. This is the other half of
            // GaugeBar::relations, and the two must agree.
            if (named == roles::speedNumber)
                out.append({parent_->gauge(), QAccessible::Labelled});
        }
        return out;
    }

    QRect rect() const override { return onScreen(label_.value_or(roles::trainMarker)); }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        // A label with no words counts as invisible, so a reader does not stop at an empty text.
        // The marker is exempt and goes by its label's visibility alone.
        const bool shown = board_->model().label(label_.value_or(roles::trainMarker)).visible &&
                           (!label_ || !text(QAccessible::Name).isEmpty());
        s.invisible = !shown || !board_->isVisible();
        return s;
    }

private:
    std::optional<LabelId> label_;
    std::optional<QString> narration_;
};

// The speed gauge's bar: the speed it shows, named by the gauge's caption. It
// tells of no change, as the speed changes every second; a screen reader reads
// the value when it asks.
class GaugeBar final : public BoardPart, public QAccessibleValueInterface {
public:
    using BoardPart::BoardPart;

    QAccessible::Role role() const override { return QAccessible::ProgressBar; }
    // The bar has no name of its own; readers get it through the Label relation below.
    QString text(QAccessible::Text) const override { return {}; }
    // Qt finds the value functions only through this call. The cast matters, because the second
    // base class lies at another address than the object's start.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        if (!(match & QAccessible::Label))
            return {};
        // Relies on the speed number having a naming label, and on that label being in the reading
        // order.
        return {{parent_->textOf(*namingLabelOf(roles::speedNumber)), QAccessible::Label}};
    }

    QRect rect() const override { return onScreen(roles::speedBar); }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !board_->isVisible();
        return s;
    }

    QVariant currentValue() const override { return gaugeKmh(board_->model()); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return kGaugeTopKmh; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 10; }
};

}  // namespace

BoardAccessible::BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Client)
{
    // The status board gets an empty place here to keep the indexes in step with readingOrder;
    // showNarration fills it.
    for (LabelId label : readingOrder())
        texts_.push_back(label == roles::statusBoard ? nullptr : registered(new BoardText(board, this, label)));
    // The marker must stay the last text, as announceMarker finds it by that position.
    texts_.push_back(registered(new BoardText(board, this, std::nullopt)));
    gauge_ = registered(new GaugeBar(board, this));
    // Has to come before the loop below, which calls every entry of texts_ and would meet the null
    // one. Nothing is announced for the narration already on the board.
    showNarration(toQString(spokenText(board->model().label(roles::statusBoard).caption)), false);
    for (QAccessibleInterface* text : texts_)
        announced_.push_back(text->text(QAccessible::Name));
}

BoardAccessible::~BoardAccessible()
{
    // The newest narration is in both texts_ and narrations_. It is skipped here so that it is
    // deleted once, by the loop after this one.
    for (QAccessibleInterface* text : texts_)
        if (std::find(narrations_.begin(), narrations_.end(), text) == narrations_.end())
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(text));
    for (QAccessibleInterface* narration : narrations_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(narration));
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(gauge_));
}

BoardWidget* BoardAccessible::board() const { return static_cast<BoardWidget*>(widget()); }

// Registering hands the interface to Qt, which gives it the id that events and deletion go by. It
// is therefore removed with deleteAccessibleInterface and not with a plain delete.
QAccessibleInterface* BoardAccessible::registered(QAccessibleInterface* text)
{
    QAccessible::registerAccessibleInterface(text);
    return text;
}

int BoardAccessible::childCount() const { return static_cast<int>(texts_.size()) + 1 + kButtonCount; }

QAccessibleInterface* BoardAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const int texts = static_cast<int>(texts_.size());
    if (index < texts)
        return texts_[index];
    if (index == texts)
        return gauge_;
    // With 20 texts, index 20 is the gauge and index 21 is button 0. The buttons are real widgets,
    // so Qt supplies their interfaces and the destructor leaves them alone.
    const int button = index - texts - 1;
    return QAccessible::queryAccessibleInterface(board()->button(static_cast<ButtonId>(button)));
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < childCount(); ++i)
        if (this->child(i) == child)
            return i;
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    // Searched from the end, so where rectangles overlap a button wins over the gauge, and the
    // gauge over a text.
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

// The index in the reading order is also the index in texts_ and announced_. A label that is not
// read out has none.
std::optional<std::size_t> BoardAccessible::indexOf(LabelId label) const
{
    const auto order = readingOrder();
    const auto at = std::find(order.begin(), order.end(), label);
    if (at == order.end())
        return std::nullopt;
    return static_cast<std::size_t>(at - order.begin());
}

QAccessibleInterface* BoardAccessible::textOf(LabelId label) const
{
    const std::optional<std::size_t> index = indexOf(label);
    return index ? texts_[*index] : nullptr;
}

void BoardAccessible::announce(LabelId label, bool announceNarration)
{
    const std::optional<std::size_t> index = indexOf(label);
    // Labels that tick every second are left out, as they would send an event each second; their
    // text can still be read on request.
    if (!index || ticksEverySecond(label))
        return;
    if (label != roles::statusBoard) {
        announceText(*index);
        return;
    }
    // Taken from the model, since the object in texts_ still holds the previous narration and
    // would never differ. The same words shown twice running make no second notification.
    QString narration = toQString(spokenText(board()->model().label(label).caption));
    if (narration != announced_[*index]) {
        announced_[*index] = narration;
        showNarration(narration, announceNarration);
    }
}

void BoardAccessible::announceMarker() { announceText(texts_.size() - 1); }

// Only a new name is news: a label also changes by its colours and place.
void BoardAccessible::announceText(std::size_t index)
{
    QString name = texts_[index]->text(QAccessible::Name);
    if (name == announced_[index])
        return;
    // Stored before the event goes out, so the record is already up to date if a reader reacts at
    // once.
    announced_[index] = std::move(name);
    QAccessibleEvent event(texts_[index], QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// The new narration takes the status board's place; the oldest kept one goes.
void BoardAccessible::showNarration(const QString& narration, bool announce)
{
    QAccessibleInterface* shown = registered(new BoardText(board(), this, roles::statusBoard, narration));
    narrations_.push_back(shown);
    texts_[*indexOf(roles::statusBoard)] = shown;
    // The 17th narration pushes out the first. The newest was added at the back, so the one in
    // texts_ is never the one deleted.
    if (narrations_.size() > kKeptNarrations) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(narrations_.front()));
        narrations_.pop_front();
    }
    // With announcing off the narration still replaces the old one and can be read; only the event
    // is left out.
    if (announce && !narration.isEmpty()) {
        QAccessibleEvent event(shown, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
}

QAccessibleInterface* BoardAccessible::create(const QString& className, QObject* object)
{
    // Qt passes the class name with its namespace, so renaming either means changing this string.
    // The name is also what the cast rests on. A null result leaves other classes to Qt's other
    // factories.
    if (className == QLatin1String("orvenna::desktop::BoardWidget") && object && object->isWidgetType())
        return new BoardAccessible(static_cast<BoardWidget*>(object));
    return nullptr;
}

}  // namespace orvenna::desktop
