#include "desktop/form_driver.h"

namespace orvenna::desktop {

FormDriver::FormDriver(Form& form, const ScaledMonotonicClock& clock, ChangeSink changed)
    : form_(form), clock_(clock), changed_(std::move(changed))
{
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    connect(&wakeUp_, &QTimer::timeout, this, &FormDriver::wake);
}

template <class Call>
void FormDriver::run(Call&& call)
{
    call();
    settle();
}

void FormDriver::open()
{
    run([this] { form_.open(); });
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
    run([this, menu] { form_.chooseMenu(menu); });
}

void FormDriver::closeWindow()
{
    run([this] { form_.closeWindow(); });
}

void FormDriver::wake()
{
    run([this] { form_.runDueTimers(); });
}

void FormDriver::settle()
{
    const std::vector<ControlRef> changed = form_.board().takeDirty();
    if (!changed.empty())
        changed_(changed);
    if (const std::optional<std::int64_t> due = form_.nextTimerDue())
        wakeUp_.start(clock_.realDelayMs(*due));
    else
        wakeUp_.stop();
}

}  // namespace orvenna::desktop
