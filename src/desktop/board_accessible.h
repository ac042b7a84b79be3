#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <vector>

#include "values/control_ids.h"

namespace orvenna::desktop {

class BoardWidget;

// The board as screen readers see it: every label with words as a static text
// in reading order, then the train marker's place on the route map, then the
// push buttons. The texts are not widgets, so they are interfaces of their own,
// registered with Qt's accessibility for as long as the board's interface lives.
class BoardAccessible final : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardWidget* board);
    ~BoardAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    // Tells screen readers that a label's text, or the marker's place, changed.
    void announce(LabelId label);
    void announceMarker();

    // The factory for QAccessible::installFactory.
    static QAccessibleInterface* create(const QString& className, QObject* object);

private:
    BoardWidget* board() const;

    void announceText(std::size_t index);

    std::vector<QAccessibleInterface*> texts_;  // the labels' in reading order, then the marker's
    std::vector<QString> announced_;            // their names when last announced
};

}  // namespace orvenna::desktop
