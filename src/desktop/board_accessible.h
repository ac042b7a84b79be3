#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "values/control_ids.h"

namespace orvenna::desktop {

class BoardWidget;

// The board as screen readers see it: every label with words as a static text
// in reading order, then the train marker's place on the route map, the speed
// gauge's bar, then the push buttons. The texts are not widgets, so they are interfaces of their own,
// registered with Qt's accessibility for as long as the board's interface lives.
//
// The status board is a notification, one for each narration: a screen reader
// speaks a notification when it is shown, without the focus going there, and
// reads the text of the object it was told about, which stays the narration it
// was shown with however soon the next one follows.
class BoardAccessible final : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardWidget* board);
    ~BoardAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    // The interface that reads a label out, if one does.
    QAccessibleInterface* textOf(LabelId label) const;
    // The speed gauge's bar.
    QAccessibleInterface* gauge() const { return gauge_; }

    // Tells screen readers that a label's text, or the marker's place, changed;
    // a new narration is shown to them when `announceNarration` is on.
    void announce(LabelId label, bool announceNarration);
    void announceMarker();

    // The factory for QAccessible::installFactory.
    static QAccessibleInterface* create(const QString& className, QObject* object);

private:
    BoardWidget* board() const;

    std::optional<std::size_t> indexOf(LabelId label) const;
    QAccessibleInterface* registered(QAccessibleInterface* text);
    void showNarration(const QString& narration, bool announce);
    void announceText(std::size_t index);

    std::vector<QAccessibleInterface*> texts_;  // the labels' in reading order, then the marker's
    std::vector<QString> announced_;            // their names when last announced
    QAccessibleInterface* gauge_;
    // The narrations last shown, newest last, kept a while for the screen
    // readers still to read; the newest is the status board's text in texts_.
    std::deque<QAccessibleInterface*> narrations_;
};

}  // namespace orvenna::desktop
