#pragma once

// A real PulseAudio server for tests: a null sink in a private runtime and home
// directory, and a recorder on the sink's monitor that tells whether anything
// was played.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cstdlib>

namespace orvenna::desktop {

class PulseServer {
public:
    PulseServer()
    {
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert("HOME", home_.path());
        environment_.insert("XDG_CONFIG_HOME", home_.filePath(".config"));
        environment_.insert("XDG_RUNTIME_DIR", runtime_.path());
        environment_.insert("PULSE_SERVER", address());
    }
    ~PulseServer() { stop(); }
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // What a client names to reach the server, there or not.
    QString address() const { return "unix:" + socketPath(); }

    bool start()
    {
        server_.setProcessEnvironment(environment_);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                                     "--log-target=stderr", "--log-level=error",
                                     "-L", "module-null-sink sink_name=out",
                                     "-L", "module-native-protocol-unix socket=" + socketPath()});
        if (!server_.waitForStarted(5000))
            return false;
        return QTest::qWaitFor([this] { return answers(); }, 10000);
    }

    void stop()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.terminate();
        if (!server_.waitForFinished(5000))
            server_.kill();
        server_.waitForFinished(5000);
        QFile::remove(socketPath());
    }

    // The loudest sample on the sink within `ms` after `action` runs: 0 for
    // silence, -1 when the recorder did not start.
    template <class Action>
    int loudestWhile(Action action, int ms)
    {
        QProcess recorder;
        recorder.setProcessEnvironment(environment_);
        recorder.start("parec", {"-d", "out.monitor", "--raw", "--format=s16le", "--rate=22050", "--channels=1",
                                 "--latency-msec=20"});
        // The monitor sends silence from the start: recording has begun with its first bytes.
        if (!QTest::qWaitFor([&] { return recorder.bytesAvailable() > 0; }, 10000))
            return -1;
        action();
        QTest::qWait(ms);
        recorder.terminate();
        recorder.waitForFinished(5000);
        const QByteArray samples = recorder.readAllStandardOutput();
        int loudest = 0;
        for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
            loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(samples.constData() + i))));
        return loudest;
    }

private:
    QString socketPath() const { return runtime_.filePath("native"); }

    bool answers()
    {
        QProcess info;
        info.setProcessEnvironment(environment_);
        info.start("pactl", {"info"});
        return info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
    }

    QTemporaryDir runtime_;
    QTemporaryDir home_;
    QProcessEnvironment environment_;
    QProcess server_;
};

}  // namespace orvenna::desktop
