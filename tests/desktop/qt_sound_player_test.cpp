#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "desktop/desktop_session.h"
#include "desktop/qt_sound_player.h"

namespace orvenna::desktop {
namespace {

QByteArray waveHeader(quint32 dataBytes)
{
    QByteArray h;
    auto u32 = [&h](quint32 v) { for (int i = 0; i < 4; ++i) h.append(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&h](quint16 v) { h.append(char(v & 0xFF)); h.append(char(v >> 8)); };
    h.append("RIFF");
    u32(36 + dataBytes);
    h.append("WAVEfmt ");
    u32(16);
    u16(1);      // PCM
    u16(1);      // mono
    u32(8000);   // samples per second
    u32(16000);  // bytes per second
    u16(2);
    u16(16);
    h.append("data");
    u32(dataBytes);
    return h;
}

class SoundPlayer : public ::testing::Test {
protected:
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    std::unique_ptr<QtSoundPlayer> player(bool audioOutput)
    {
        return std::make_unique<QtSoundPlayer>(QtSoundPlayer::Setup{
            dir.path(), [this] { ++alerts; }, [audioOutput] { return audioOutput; }, std::chrono::milliseconds(200)});
    }

    QTemporaryDir dir;
    int alerts = 0;
};

TEST_F(SoundPlayer, RecognisesWaveFilesByTheirHeader)
{
    write("good.wav", waveHeader(1600) + QByteArray(1600, '\0'));
    write("text.wav", "just some text, no sound at all");
    write("short.wav", "RIFF");
    write("avi.wav", "RIFF\x10\0\0\0AVI LIST");
    write("empty.wav", "");
    struct Case {
        const char* name;
        bool wave;
    };
    for (const Case& c : {Case{"good.wav", true}, Case{"text.wav", false}, Case{"short.wav", false},
                          Case{"avi.wav", false}, Case{"empty.wav", false}, Case{"missing.wav", false}})
        EXPECT_EQ(looksLikeWave(dir.filePath(c.name)), c.wave) << c.name;
}

TEST_F(SoundPlayer, AMissingFileGivesTheAlertSound)
{
    const auto sound = player(true);
    sound->playAsync("start.wav");
    EXPECT_EQ(alerts, 1);
}

TEST_F(SoundPlayer, AFileThatIsNoWaveGivesTheAlertSound)
{
    write("tell.wav", "not a wave");
    const auto sound = player(true);
    sound->playAsync("tell.wav");
    EXPECT_EQ(alerts, 1);
}

TEST_F(SoundPlayer, NoAudioOutputGivesTheAlertSound)
{
    write("start.wav", waveHeader(1600) + QByteArray(1600, '\0'));
    const auto sound = player(false);
    sound->playAsync("start.wav");
    EXPECT_EQ(alerts, 1);
}

TEST_F(SoundPlayer, AWaveThatNeverBecomesReadyGivesTheAlertSound)
{
    // A good header over a body that cannot be decoded: the effect either fails
    // or never gets ready; either way the alert sounds, and only once.
    write("start.wav", waveHeader(1'000'000) + QByteArray(7, '\x7f'));
    const auto sound = player(true);
    sound->playAsync("start.wav");
    EXPECT_EQ(alerts, 0) << "the answer must not be awaited in the call";
    EXPECT_TRUE(QTest::qWaitFor([this] { return alerts > 0; }, 5000));
    QTest::qWait(300);
    EXPECT_EQ(alerts, 1);
}


bool mapped(const char* library)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

TEST(DesktopSound, QtMultimediaIsLoadedAtTheFirstSoundOnly)
{
    if (mapped("liborvenna-sound"))
        GTEST_SKIP() << "an earlier test of this process played a sound";
    DesktopSession session(Options{});
    session.start();
    QApplication::processEvents();
    EXPECT_FALSE(mapped("libQt6Multimedia")) << "a window that has played nothing";
    // The wave files lie beside the programs.
    session.form().playSound("start.wav");
    EXPECT_TRUE(mapped("libQt6Multimedia"));
}

}  // namespace
}  // namespace orvenna::desktop
