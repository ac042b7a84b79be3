/*
 * Each event is wrapped in a lambda and handed to pace_, and the Settled result goes to show(),
 * the one place that feeds the view and arms or stops the timer. A timeout takes the same way
 * through wake().
 */
#include "desktop/form_driver.h"

#include <algorithm>
#include <limits>

#include "platform/hot_path.h"

namespace orvenna::desktop {

FormDriver::FormDriver(Form& form, WallClockDriver& pace, ChangeSink changed)
    : form_(form), pace_(pace), changed_(std::move(changed))
{
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    connect(&wakeUp_, &QTimer::timeout, this, &FormDriver::wake);
}

ORVENNA_HOT_PATH void FormDriver::wake()
{
    show(pace_.wake(form_));
}

template <class Call>
void FormDriver::run(Call&& call)
{
    show(pace_.handle(form_, std::forward<Call>(call)));
}

void FormDriver::open(std::optional<MenuId> train)
{
    if (train)
        emit menuChosen(*train);
    // Opening and choosing share one call, so a single show() follows both, and the form is open
    // before the train is chosen.
    show(pace_.start(form_, [this, train] {
        form_.open();
        if (train)
            form_.chooseMenu(*train);
    }));
}

void FormDriver::clickButton(ButtonId button)
{
    run([this, button] { form_.clickButton(button); });
}

void FormDriver::clickAt(QPointF twips)
{
    run([this, twips] { form_.clickAt(static_cast<float>(twips.x()), static_cast<float>(twips.y())); });
}

void FormDriver::chooseMenu(MenuId menu)
{
    emit menuChosen(menu);
    run([this, menu] { form_.chooseMenu(menu); });
}

void FormDriver::change(const std::function<void(Form&)>& apply)
{
    run([this, &apply] { apply(form_); });
}

void FormDriver::closeWindow()
{
    run([this] { form_.closeWindow(); });
}

ORVENNA_HOT_PATH void FormDriver::show(const Settled& settled)
{
    if (!settled.changed.empty())
        changed_(settled.changed);
    // A wait of 3000000000 ms is cut to 2147483647, as it would not fit the timer's int. Starting
    // again replaces the earlier deadline.
    if (settled.wakeInMs)
        wakeUp_.start(static_cast<int>(std::min<std::int64_t>(*settled.wakeInMs, std::numeric_limits<int>::max())));
    else
        wakeUp_.stop();
}

}  // namespace orvenna::desktop
