#include "desktop/application.h"

#include <QApplication>
#include <QSettings>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <optional>

#include "desktop/desktop_session.h"
#include "desktop/extension_icon_style.h"
#include "desktop/fonts.h"
#include "desktop/qt_translations.h"
#include "desktop/reading_ahead.h"
#include "desktop/window_system_start.h"
#include "language/desktop_language.h"
#include "settings/settings_store.h"

namespace orvenna::desktop {

namespace {

// Parsed before any GUI exists, so that a bad command line fails even without a display.
ParsedOptions parseCommandLine(int argc, char** argv)
{
    const QCoreApplication parsing(argc, argv);
    return parseOptions(QCoreApplication::arguments());
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
}

// Settings go below a path that is not a directory, so no settings file can
// ever be created, whatever the user's home or the process's privileges.
void keepSettingsOffDisk()
{
    const QString nowhere = QStringLiteral("/dev/null");
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings::setPath(QSettings::NativeFormat, scope, nowhere);
        QSettings::setPath(QSettings::IniFormat, scope, nowhere);
    }
}

// The window repaints a few small rectangles at a time. Handed over in shared
// memory, every repaint of a spot shown before first waits for a round trip to
// the X server, which must have read the old pixels; sent inside the request,
// they need none. A setting of the user's own wins.
void sendImagesInline()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

// Every thread allocates from the one heap. The program's threads (the font
// configuration read at the start, the display's events, the session bus)
// allocate little and seldom at once; a heap of its own for each would keep
// pages that the main one could have reused.
void shareOneHeap()
{
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace

void configureApplication(QApplication& app, language::Language language)
{
    keepSettingsOffDisk();
    QApplication::setApplicationName(QStringLiteral("orvenna"));
    QApplication::setStyle(new ExtensionIconStyle);
    app.setFont(defaultFont());
    speakInQtDialogs(app, language);
}

int runDesktop(int argc, char** argv)
{
    const ParsedOptions parsed = parseCommandLine(argc, argv);
    if (const auto* help = std::get_if<ShowHelp>(&parsed)) {
        print(stdout, help->text);
        return 0;
    }
    if (const auto* version = std::get_if<ShowVersion>(&parsed)) {
        print(stdout, version->text);
        return 0;
    }
    if (const auto* error = std::get_if<OptionError>(&parsed)) {
        print(stderr, QStringLiteral("orvenna: %1\nTry 'orvenna --help'.").arg(error->message));
        return kUsageError;
    }
    Options options = std::get<Options>(parsed);
    settings::SettingsStore settings = options.noSettings ? settings::SettingsStore()
                                                          : settings::SettingsStore(settings::xdgSettingsFile(), warnOnStderr);
    options.language = settings::startLanguage(options.languageGiven ? std::optional(options.language) : std::nullopt,
                                               settings.settings(),
                                               language::languageOfLocale(language::localeVariables()));
    // Made only for a trace: a stream sets up the C++ locale's facets, pages
    // of the C++ library that a window without a trace never needs.
    std::optional<std::ofstream> trace;
    if (options.traceFile) {
        trace.emplace(options.traceFile->toStdString());
        if (!*trace) {
            print(stderr, QStringLiteral("orvenna: cannot write trace file '%1'").arg(*options.traceFile));
            return kUsageError;
        }
    }
    sendImagesInline();
    shareOneHeap();
    std::optional<QApplication> app;
    {
        const ReadingAhead reading(options.language);
        const WindowSystemStart start;
        app.emplace(argc, argv);
    }
    configureApplication(*app, options.language);
    DesktopSession session(options, QtSoundPlayer::desktopSetup(), trace ? &*trace : nullptr);
    session.keepSettingsIn(settings);
    session.start();
    return QApplication::exec();
}

}  // namespace orvenna::desktop
