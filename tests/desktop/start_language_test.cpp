#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "qstring_printer.h"

// The real window as a rider starts it: the language from the command line,
// the settings or the desktop's locale, and a settings file it only reads.
namespace {

struct Start {
    QStringList arguments;
    QString settings;  // the file's text before the run; empty: no file
    QString lang;      // LANG; LC_ALL, LC_MESSAGES and LANGUAGE are unset
    QString header;    // what the header shows once the 405 is chosen
};

// Runs the window until its trace shows the choice of the 405, then ends it;
// the header's caption as the trace shows it, empty if it never came.
QString headerOfRun(const QString& configHome, const Start& start)
{
    const QString trace = QDir(configHome).filePath(QStringLiteral("trace.jsonl"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), start.lang);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess window;
    window.setProcessEnvironment(environment);
    window.start(QStringLiteral(ORVENNA_BINARY),
                 start.arguments + QStringList{"--clock", "07:05", "--train", "405", "--trace", trace});
    QString header;
    const QDeadlineTimer deadline(60'000);
    while (header.isEmpty() && !deadline.hasExpired() && !window.waitForFinished(100)) {
        QFile file(trace);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        const qsizetype at = text.indexOf(QStringLiteral("\"Label20.Caption\":\""));
        if (at >= 0 && text.indexOf(QLatin1Char('"'), at + 19) > 0)
            header = text.mid(at + 19, text.indexOf(QLatin1Char('"'), at + 19) - at - 19);
    }
    window.kill();
    window.waitForFinished();
    QFile::remove(trace);
    return header;
}

QStringList folderOf(const QString& configHome)
{
    QStringList files;
    QDir orvenna(QDir(configHome).filePath(QStringLiteral("orvenna")));
    for (const QString& name : orvenna.entryList(QDir::Files | QDir::Hidden))
        files << name + QLatin1Char('=') + [&] {
            QFile file(orvenna.filePath(name));
            file.open(QIODevice::ReadOnly);
            return QString::fromUtf8(file.readAll());
        }();
    return files;
}

TEST(StartLanguage, ComesFromTheCommandLineElseTheSettingsElseTheDesktopAndTheFileIsOnlyRead)
{
    const QString ja = QStringLiteral("こだま405号新大阪行き");
    const QString en = QStringLiteral("Kodama 405 Shin-Osaka");
    const QString english = QStringLiteral("language = en\n");
    const QString japanese = QStringLiteral("language = ja\n");
    const Start starts[] = {
        {{}, {}, QStringLiteral("C"), ja},
        {{}, {}, QStringLiteral("ja_JP.UTF-8"), ja},
        {{}, {}, QStringLiteral("en_US.UTF-8"), en},
        {{}, {}, QStringLiteral("de_DE.UTF-8"), en},
        {{}, english, QStringLiteral("C"), en},
        {{}, japanese, QStringLiteral("en_GB.UTF-8"), ja},
        {{"--lang", "ja"}, english, QStringLiteral("en_US.UTF-8"), ja},
        {{"--lang", "en"}, japanese, QStringLiteral("ja_JP.UTF-8"), en},
        {{"--no-settings"}, english, QStringLiteral("C"), ja},
        {{"--no-settings"}, japanese, QStringLiteral("en_US.UTF-8"), en},
    };
    for (const Start& start : starts) {
        const QTemporaryDir configHome;
        if (!start.settings.isEmpty()) {
            QDir(configHome.path()).mkpath(QStringLiteral("orvenna"));
            QFile file(QDir(configHome.path()).filePath(QStringLiteral("orvenna/settings.ini")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(start.settings.toUtf8());
        }
        const QStringList before = folderOf(configHome.path());
        const QString shown = headerOfRun(configHome.path(), start);
        const QString what = start.arguments.join(' ') + " LANG=" + start.lang + " settings: " + start.settings;
        EXPECT_EQ(shown, start.header) << what.toStdString();
        EXPECT_EQ(folderOf(configHome.path()), before) << "written without a change: " << what.toStdString();
    }
}

}  // namespace
