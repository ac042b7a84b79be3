#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "board/form.h"
#include "wall_clock/wall_clock_driver.h"

namespace orvenna::desktop {

// Hands the window's events to the form through the wall-clock driver and keeps
// a Qt timer waking it when the driver asks. After every call into the form,
// nested ones made from a modal dialog's event loop included, the changed
// controls go to the view and the wake-up is armed again.
class FormDriver final : public QObject {
    Q_OBJECT
public:
    using ChangeSink = std::function<void(const std::vector<ControlRef>&)>;

    FormDriver(Form& form, WallClockDriver& pace, ChangeSink changed);

    // Opens the form when the clock starts and, if given, chooses a train at once.
    void open(std::optional<MenuId> train = std::nullopt);
    void clickButton(ButtonId button);
    void clickAt(QPointF twips);
    void chooseMenu(MenuId menu);
    void closeWindow();
    // A change the front end makes to the form outside any handler, such as
    // its language, shown as the handlers' changes are.
    void change(const std::function<void(Form&)>& apply);
    bool wakeUpArmed() const { return wakeUp_.isActive(); }

signals:
    // A menu command is about to go to the form, the train of the options included.
    void menuChosen(MenuId menu);

private:
    void wake();
    template <class Call>
    void run(Call&& call);
    void show(const Settled& settled);

    Form& form_;
    WallClockDriver& pace_;
    ChangeSink changed_;
    QTimer wakeUp_;
};

}  // namespace orvenna::desktop
