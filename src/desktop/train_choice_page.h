#pragma once

#include <QWidget>

#include "companion/companion_texts.h"
#include "values/control_ids.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace orvenna::desktop {

// Before a train is chosen: the five trains, which of them runs if chosen now
// and which leaves next, and a way to choose one.
class TrainChoicePage final : public QWidget {
    Q_OBJECT
public:
    TrainChoicePage(companion::Language language, QWidget* parent = nullptr);

    // Brings the table and the countdown to the moment of the day.
    void showAt(int secondOfDay);
    QTableWidget& trainTable() const { return *table_; }
    QPushButton& chooseButton() const { return *choose_; }

signals:
    // The menu command of the train the rider chose.
    void trainChosen(MenuId command);

private:
    void chooseSelected();

    companion::Language language_;
    QTableWidget* table_;
    QLabel* nextDeparture_;
    QPushButton* choose_;
};

}  // namespace orvenna::desktop
