#pragma once

#include <QLabel>

namespace orvenna::desktop {

// A label whose text changes every second, such as a countdown. Screen readers
// read its text when they ask for it and are told of no change: an event for
// each tick would flood them.
class TickingLabel final : public QLabel {
    Q_OBJECT
public:
    explicit TickingLabel(QWidget* parent = nullptr);
};

}  // namespace orvenna::desktop
