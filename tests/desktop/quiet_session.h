#pragma once

#include <QApplication>
#include <memory>

#include "desktop/desktop_session.h"

namespace orvenna::desktop {

// Sound setup for tests: nothing is played and the alert sound only counted.
inline QtSoundPlayer::Setup silentSound(int& alerts)
{
    return {QCoreApplication::applicationDirPath(), [&alerts] { ++alerts; }, [] { return false; },
            std::chrono::seconds(1)};
}

// A started window whose sounds go nowhere.
struct QuietSession {
    explicit QuietSession(Options options = {})
        : session(std::make_unique<DesktopSession>(options, silentSound(alerts)))
    {
        session->start();
        QApplication::processEvents();
    }

    int alerts = 0;
    std::unique_ptr<DesktopSession> session;
};

}  // namespace orvenna::desktop
