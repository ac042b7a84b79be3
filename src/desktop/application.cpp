#include "desktop/application.h"

#include <QApplication>
#include <QSettings>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <optional>
#include <ostream>

#include "desktop/desktop_session.h"
#include "desktop/extension_icon_style.h"
#include "desktop/fonts.h"
#include "desktop/qt_translations.h"
#include "desktop/reading_ahead.h"
#include "desktop/window_system_start.h"
#include "language/desktop_language.h"
#include "settings/settings_store.h"
#include "options/exit_status.h"
#include "options/lost_output.h"
#include "options/program_arguments.h"
#include "options/window_options.h"
#include "options/window_warning.h"
#include "trace/trace_file.h"

namespace orvenna::desktop {

namespace {

// --help or --version: 0, or 1 with a line on stderr when the text could not be written.
int print(const std::string& text)
{
    if (const std::optional<std::string> lost = options::printed(stdout, text, options::kStandardOutput)) {
        options::warnOnStderr(*lost);
        return options::kLostOutput;
    }
    return options::kSuccess;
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
    app.setFont(defaultFont(language));
    speakInQtDialogs(app, language);
}

int runDesktop(int argc, char** argv)
{
    // Parsed before any GUI exists, so that a bad command line fails even without
    // a display; from main's own bytes, so that a file name stays the one given.
    const options::WindowCommandLine parsed = options::parseWindowCommandLine(options::programArguments(argc, argv));
    if (parsed.complaint) {
        const std::string message = options::usageMessage(options::kWindowProgram, *parsed.complaint);
        std::fwrite(message.data(), 1, message.size(), stderr);
        return options::kBadUsage;
    }
    if (parsed.request == options::Request::Help)
        return print(options::windowHelp());
    if (parsed.request == options::Request::Version)
        return print(options::windowVersion());
    Options chosen = parsed.options;
    settings::SettingsStore settings = chosen.noSettings
                                           ? settings::SettingsStore()
                                           : settings::SettingsStore(settings::xdgSettingsFile(), options::warnOnStderr);
    chosen.language = settings::startLanguage(chosen.languageGiven ? std::optional(chosen.language) : std::nullopt,
                                              settings.settings(),
                                              language::languageOfLocale(language::localeVariables()));
    // Made only for a trace: a stream sets up the C++ locale's facets, pages
    // of the C++ library that a window without a trace never needs.
    std::unique_ptr<TraceFile> trace;
    std::optional<std::ostream> traceOut;
    if (chosen.traceFile) {
        trace = std::make_unique<TraceFile>(*chosen.traceFile);
        if (!trace->refusal().empty()) {
            options::warnOnStderr(trace->refusal());
            return options::kBadUsage;
        }
        traceOut.emplace(trace.get());
    }
    sendImagesInline();
    shareOneHeap();
    std::optional<QApplication> app;
    {
        const ReadingAhead reading(chosen.language);
        const WindowSystemStart start(argc, argv);
        app.emplace(argc, argv);
    }
    configureApplication(*app, chosen.language);
    DesktopSession session(chosen, QtSoundPlayer::desktopSetup(), traceOut ? &*traceOut : nullptr);
    session.keepSettingsIn(settings);
    session.start();
    const int status = QApplication::exec();
    return trace && trace->failed() ? options::kLostOutput : status;
}

}  // namespace orvenna::desktop
