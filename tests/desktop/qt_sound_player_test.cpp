#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "desktop/desktop_session.h"
#include "desktop/form_driver.h"
#include "desktop/qt_sound_player.h"
#include "pulse_server.h"

// The window's sounds played through a real sound server: the wave files beside
// the programs, and files that stand in their place.
namespace orvenna::desktop {
namespace {

// Anything the sink plays stands well above its silence of 0.
constexpr int kAudible = 1000;
// The alert tone and the start of the program's own sounds fall within this.
constexpr int kListenMs = 1200;

class SoundPlayer : public ::testing::Test {
protected:
    // The audio client library may keep files below the home directory: a scratch one.
    void SetUp() override
    {
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("PULSE_SERVER", server.address().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        qunsetenv("PULSE_SERVER");
    }

    std::unique_ptr<QtSoundPlayer> player(const QString& directory)
    {
        return std::make_unique<QtSoundPlayer>(QtSoundPlayer::Setup{directory, [this] { ++bells; }, soundBackend});
    }

    int loudestOf(QtSoundPlayer& sound, const char* file)
    {
        return server.loudestWhile([&] { sound.playAsync(file); }, kListenMs);
    }

    QTemporaryDir home;
    QByteArray savedHome;
    PulseServer server;
    int bells = 0;
};

TEST_F(SoundPlayer, SoundComesBackOnceTheServerIsThere)
{
    const auto sound = player(QCoreApplication::applicationDirPath());
    // No server yet: the bell stands in, without holding up the window.
    sound->playAsync("tell.wav");
    EXPECT_EQ(bells, 0) << "the answer must not be awaited in the call";
    EXPECT_TRUE(QTest::qWaitFor([this] { return bells == 1; }, 5000));

    ASSERT_TRUE(server.start()) << "pulseaudio (package pulseaudio) did not start";
    for (const char* file : {"tell.wav", "start.wav"})
        EXPECT_GT(loudestOf(*sound, file), kAudible) << file;
    EXPECT_EQ(bells, 1);

    // A server that goes away and comes back: again the bell, then the sound.
    server.stop();
    sound->playAsync("tell.wav");
    EXPECT_TRUE(QTest::qWaitFor([this] { return bells == 2; }, 5000));
    ASSERT_TRUE(server.start());
    EXPECT_GT(loudestOf(*sound, "start.wav"), kAudible);
    EXPECT_EQ(bells, 2);
}

TEST_F(SoundPlayer, WhatCannotBePlayedGivesTheAlertToneThroughTheServer)
{
    ASSERT_TRUE(server.start()) << "pulseaudio (package pulseaudio) did not start";
    QTemporaryDir dir;
    QFile text(dir.filePath("text.wav"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just some text, no sound at all");
    text.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.wav")).constData(), 0600), 0);
    QFile huge(dir.filePath("huge.wav"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(64 * 1024 * 1024));
    huge.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("directory.wav"));

    const auto sound = player(dir.path());
    // A FIFO nobody writes to would block whoever opens it for reading.
    for (const char* file : {"missing.wav", "text.wav", "fifo.wav", "huge.wav", "directory.wav"})
        EXPECT_GT(loudestOf(*sound, file), kAudible) << file;
    EXPECT_EQ(bells, 0) << "the bell is only for a machine without audio output";
}

TEST_F(SoundPlayer, WithoutThePluginTheBellRingsAtOnce)
{
    QtSoundPlayer sound({QCoreApplication::applicationDirPath(), [this] { ++bells; }, [] { return nullptr; }});
    sound.playAsync("start.wav");
    EXPECT_EQ(bells, 1);
}

bool mapped(const char* library)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// Without a train the window loads no audio library until something sounds;
// once a train is chosen it loads it before the train first leaves.
TEST(DesktopSound, TheAudioLibraryIsLoadedForARideOrAtTheFirstSound)
{
    if (mapped("liborvenna-sound"))
        GTEST_SKIP() << "an earlier test of this process played a sound";
    DesktopSession session(Options{});
    session.start();
    QApplication::processEvents();
    EXPECT_FALSE(mapped("libpulse")) << "a window that has played nothing";
    // The wave files lie beside the programs.
    session.form().playSound("start.wav");
    EXPECT_TRUE(mapped("libpulse-simple"));
}

TEST(DesktopSound, AChosenTrainLoadsTheAudioLibraryBeforeItLeaves)
{
    if (mapped("liborvenna-sound"))
        GTEST_SKIP() << "an earlier test of this process loaded the audio library";
    // The Kodama 405 leaves Tokyo at 07:10, ten minutes after this start.
    Options options;
    options.clockStart = platform::LocalTime{7, 0, 0};
    DesktopSession session(options);
    session.start();
    QApplication::processEvents();
    EXPECT_FALSE(mapped("libpulse")) << "a window without a train";
    session.driver().chooseMenu(MenuId::mnu405);
    QTRY_VERIFY_WITH_TIMEOUT(mapped("libpulse-simple"), 10000);
}

}  // namespace
}  // namespace orvenna::desktop
