#include "extras/errands.h"

#include <string>

#include "board/form.h"
#include "language/placeholders.h"
#include "platform/local_clock.h"

namespace orvenna::extras {

namespace {
// Draws are single precision and so are the thresholds they are compared with.
constexpr float kCallGetsThrough = 0.6f;
constexpr float kLuckyFind = 0.01f;

void mntell_Click(Form& form)
{
    // The ring is no departure chime: it sounds even with the chime switched off.
    form.playSound("tell.wav");
    const float r = form.random();
    form.showMessage(r <= kCallGetsThrough ? "もしもし　あなた　気をつけてね　じゃー" : "話し中");
}

void mntoile_Click(Form& form)
{
    const std::string& last = form.state().lastToiletTime;
    std::string message;
    if (last.empty()) {
        message = "今回　初めてです";
    } else {
        const float r = form.random();
        message = language::fill(r <= kLuckyFind ? "前回は、{time}にしました。100円拾いました。" : "前回は、{time}にしました。",
                                 {{"time", last}});
    }
    form.showMessage(message);
    // The visit ends when the box is closed, which may be long after the command.
    form.state().lastToiletTime = platform::timeText(form.localTime());
}
}  // namespace

void registerErrandHandlers(Handlers& handlers)
{
    handlers.add(onClick(MenuId::mntell), mntell_Click);
    handlers.add(onClick(MenuId::mntoile), mntoile_Click);
}

}  // namespace orvenna::extras
