#include "desktop/application.h"

#include <QApplication>
#include <QSettings>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <optional>

#include "desktop/desktop_session.h"
#include "desktop/extension_icon_style.h"
#include "desktop/fonts.h"
#include "desktop/qt_translations.h"
#include "desktop/reading_ahead.h"
#include "desktop/window_system_start.h"
#include "options/checked_output.h"
#include "options/exit_status.h"
#include "options/program_arguments.h"
#include "options/window_options.h"
#include "options/window_warning.h"
#include "trace/trace_file.h"

namespace orvenna::desktop {

namespace {

// --help or --version: 0, or 1 with a line on stderr when the text could not be written.
int print(const std::string& text)
{
    try {
        printChecked(stdout, text, kStandardOutput);
        return options::kSuccess;
    } catch (const OutputError& e) {
        options::warnOnStderr(e.what());
        return options::kLostOutput;
    }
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
    if (language == language::Language::Japanese)
        loadQtTranslations(app, QStringLiteral("ja"));
}

int runDesktop(int argc, char** argv)
{
    // Parsed before any GUI exists, so that a bad command line fails even without
    // a display; from main's own bytes, so that a file name stays the one given.
    Options chosen;
    std::unique_ptr<TraceFile> trace;
    try {
        const options::WindowCommandLine parsed = options::parseWindowCommandLine(options::programArguments(argc, argv));
        if (parsed.request == options::Request::Help)
            return print(options::windowHelp());
        if (parsed.request == options::Request::Version)
            return print(options::windowVersion());
        chosen = parsed.options;
        if (chosen.traceFile)
            trace = std::make_unique<TraceFile>(*chosen.traceFile);
    } catch (const options::UsageError& e) {
        const std::string message = options::usageMessage(options::kWindowProgram, e.what());
        std::fwrite(message.data(), 1, message.size(), stderr);
        return options::kBadUsage;
    } catch (const TraceFileRefused& e) {
        options::warnOnStderr(e.what());
        return options::kBadUsage;
    }
    sendImagesInline();
    shareOneHeap();
    std::optional<QApplication> app;
    {
        const ReadingAhead reading(chosen.language);
        const WindowSystemStart start;
        app.emplace(argc, argv);
    }
    configureApplication(*app, chosen.language);
    DesktopSession session(chosen, QtSoundPlayer::desktopSetup(), trace.get());
    session.start();
    const int status = QApplication::exec();
    return trace && trace->failed() ? options::kLostOutput : status;
}

}  // namespace orvenna::desktop
