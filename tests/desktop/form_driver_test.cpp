/*
 * Checks that the form's timers run on while showMessage() blocks in a message box, by comparing
 * Timer5's due time from before the box opens with the one after it closes.
 */
#include <QMessageBox>
#include <gtest/gtest.h>

#include "desktop/form_driver.h"
#include "modal_answerer.h"
#include "quiet_session.h"

namespace orvenna::desktop {
namespace {

TEST(FormDriver, TimersKeepFiringWhileAMessageBoxIsOpen)
{
    // At 600 times the speed the 400 ms snow timer Timer5 fires every 2/3 ms.
    Options fast;
    fast.rate = 600;
    QuietSession quiet(fast);
    Form& form = quiet.session->form();
    const std::int64_t dueAtOpening = form.board().timer(TimerId::Timer5).dueMs;
    constexpr int kFirings = 20;
    QElapsedTimer patience;
    patience.start();
    ModalAnswerer answerer([&](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        if (box == nullptr)
            return false;
        // Twenty firings move the due time by 8000 ms, about 13 ms of real time at this rate.
        // After 20 s the box is closed anyway, so a stalled timer fails the test instead of
        // hanging it.
        const bool ranEnough = form.board().timer(TimerId::Timer5).dueMs >= dueAtOpening + kFirings * 400;
        if (!ranEnough && patience.elapsed() < 20'000)
            return false;
        box->accept();
        return true;
    });
    form.showMessage("話し中");
    EXPECT_GE(form.board().timer(TimerId::Timer5).dueMs, dueAtOpening + kFirings * 400);
    EXPECT_TRUE(quiet.session->driver().wakeUpArmed());
}

}  // namespace
}  // namespace orvenna::desktop
