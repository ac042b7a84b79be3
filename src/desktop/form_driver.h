#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>
#include <functional>
#include <vector>

#include "board/form.h"
#include "desktop/desktop_clock.h"

namespace orvenna::desktop {

// Hands the window's events to the form and keeps Qt waking it when its next
// timer is due. After every call into the form, nested ones made from a modal
// dialog's event loop included, the changed controls go to the view and the
// wake-up is armed again.
class FormDriver final : public QObject {
    Q_OBJECT
public:
    using ChangeSink = std::function<void(const std::vector<ControlRef>&)>;

    FormDriver(Form& form, const ScaledMonotonicClock& clock, ChangeSink changed);

    void open();
    void clickButton(ButtonId button);
    void clickAt(QPointF twips);
    void chooseMenu(MenuId menu);
    void closeWindow();
    bool wakeUpArmed() const { return wakeUp_.isActive(); }

private:
    template <class Call>
    void run(Call&& call);
    void wake();
    void settle();

    Form& form_;
    const ScaledMonotonicClock& clock_;
    ChangeSink changed_;
    QTimer wakeUp_;
};

}  // namespace orvenna::desktop
