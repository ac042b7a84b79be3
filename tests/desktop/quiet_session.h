#pragma once

#include <QApplication>
#include <memory>

#include "desktop/desktop_session.h"

namespace orvenna::desktop {

// Sound setup for tests: no audio output, so nothing is played and the bell only counted.
inline QtSoundPlayer::Setup silentSound(int& alerts)
{
    return {QCoreApplication::applicationDirPath(), [&alerts] { ++alerts; }, []() -> SoundBackend* { return nullptr; }};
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
