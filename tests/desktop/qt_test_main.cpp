#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "desktop/application.h"

// GoogleTest with a QApplication around it; headless unless a platform is chosen.
// The settings of the windows it makes and of the programs it starts go to a
// folder of its own, removed at the end, never to the user's.
int main(int argc, char** argv)
{
    const QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime directory Qt makes /tmp/runtime-USER and leaves it
    // there; this one, which the programs the tests start share, goes at exit,
    // after the sound system's globals: their last words make its pulse/ anew.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QTemporaryDir runtime;
        if (runtime.isValid()) {
            runtime.setAutoRemove(false);
            static const std::filesystem::path runtimePath = runtime.path().toStdString();
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(runtimePath, ignored);
            });
            qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        }
    }
    QApplication app(argc, argv);
    orvenna::desktop::configureApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
