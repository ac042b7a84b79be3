// The board as a WebAssembly module for a page: the core on its wall-clock
// driver, with the page as its platform. The page calls _initialize() first,
// then orvenna_open(); every call that can run handlers answers with JSON:
//     {"wake": ms or null, "changed": [[kind, index], ...], "ended": bool}
// (wake: call orvenna_wake() that many real milliseconds later; kind as
// ControlKind). Every text comes back NUL-terminated in storage of its own,
// which the page gives back with orvenna_release() once it has read it: calls
// made while a handler waits in a dialog answer before the call that waits.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "all_handlers.h"
#include "board/form.h"
#include "companion/narration_log.h"
#include "companion/reminders.h"
#include "extras/colour_settings.h"
#include "journey/train_command.h"
#include "language/desktop_language.h"
#include "language/language.h"
#include "options/page_options.h"
#include "platform/random_source.h"
#include "trace/trace_writer.h"
#include "wall_clock/wall_clock_driver.h"
#include "web/board_description.h"
#include "web/page_catalogues.h"
#include "web/page_companion.h"
#include "web/page_font_files.h"
#include "web/page_platform.h"
#include "web/page_settings.h"
#include "web/page_words.h"
#include "web/paint_list.h"

#define ORVENNA_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace orvenna::web {
namespace {

struct Session {
    Session(language::Language language, std::optional<std::int64_t> startMsOfDay, int rate, std::uint32_t seed,
            std::chrono::year_month_day today)
        : driver(ticks, rate, warn),
          localClock(startMsOfDay, driver.clock()),
          random(seed),
          platform{driver.clock(), localClock, random, sound, colourDialog, messageBox, shell},
          form(platform, allHandlers(), language),
          narrations([this](std::int64_t ms) { return localClock.dayAt(ms); }, today),
          companion(form, narrations, language)
    {
    }

    PageTicks ticks;
    WallClockDriver driver;
    PageLocalClock localClock;
    platform::SeededRandom random;
    PageSound sound;
    PageColourDialog colourDialog;
    PageMessageBox messageBox;
    PageShell shell;
    platform::Platform platform;
    Form form;
    companion::NarrationLog narrations;
    PageCompanion companion;
    std::ostringstream traceText;
    std::unique_ptr<TraceWriter> trace;
};

std::unique_ptr<Session> session;
// The rider's settings, from the browser's storage; read by orvenna_start().
std::unique_ptr<PageSettings> kept = std::make_unique<PageSettings>("");

// The page's font for a language: the first of the Gothic families its row names
// that the page has, else the page's first.
std::string_view pageFontFile(const language::LanguageRow& row)
{
    for (std::string_view family : row.qtFamilies)
        for (const PageFontFile& font : kPageFontFiles)
            if (font.family == family)
                return font.file;
    return kPageFontFiles[0].file;
}

const char* give(const std::string& text)
{
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

const char* settled(const Settled& s)
{
    nlohmann::json changed = nlohmann::json::array();
    for (ControlRef c : s.changed)
        changed.push_back({static_cast<int>(c.kind), c.index});
    return give(nlohmann::json{{"wake", s.wakeInMs ? nlohmann::json(*s.wakeInMs) : nlohmann::json()},
                               {"changed", changed},
                               {"ended", session->form.ended()}}
                    .dump());
}

// The colours kept from an earlier visit on the board, and the dialog's custom
// colours and every colour chosen kept for the next.
void applyKeptColours(Session& s)
{
    const settings::Settings& settings = kept->settings();
    if (std::ranges::any_of(settings.colours, [](const std::optional<Colour>& c) { return c.has_value(); }))
        s.driver.handle(s.form, [&s, &settings] {
            for (std::size_t i = 0; i < extras::kColourCommandCount; ++i)
                if (settings.colours[i])
                    extras::applyColour(s.form, extras::kColourCommands[i], *settings.colours[i]);
        });
    s.colourDialog.keepCustomColours(settings.customColours, [](const settings::CustomColours& colours) {
        kept->change([&colours](settings::Settings& edited) { edited.customColours = colours; });
    });
}

void keepColourChosen(MenuId menu)
{
    const extras::ColourCommand* colour = extras::colourCommand(menu);
    if (colour == nullptr || !session->colourDialog.takeChosen())
        return;
    const auto i = static_cast<std::size_t>(colour - extras::kColourCommands.data());
    const Colour now = extras::colourOf(session->form.board(), *colour);
    kept->change([i, now](settings::Settings& edited) { edited.colours[i] = now; });
}

template <class Event>
const char* handle(Event&& event)
{
    return settled(session->driver.handle(session->form, std::forward<Event>(event)));
}

}  // namespace
}  // namespace orvenna::web

using namespace orvenna;
using namespace orvenna::web;

// The offered languages, in the order of their rows:
//     [{"language": n, "code": "en", "name": "English", "catalogue": "en" or null,
//       "font": "orvenna-board-gothic.woff2"}, ...]
// (language: as orvenna_open takes it; catalogue: the page fetches it as
// languages/<catalogue>.po.gz and gives it with orvenna_catalogue_room() first;
// font: the board's font in the language, below fonts/).
ORVENNA_EXPORT(orvenna_languages) const char* orvenna_languages()
{
    nlohmann::json rows = nlohmann::json::array();
    for (language::Language each : language::offeredLanguages()) {
        const language::LanguageRow& r = language::row(each);
        rows.push_back({{"language", static_cast<int>(each)},
                        {"code", r.code},
                        {"name", r.nativeName},
                        {"catalogue", r.catalogue.empty() ? nlohmann::json() : nlohmann::json(r.catalogue)},
                        {"font", pageFontFile(r)}});
    }
    return give(rows.dump());
}

// The page's own words in the language, once its catalogue is given (see pageWords).
ORVENNA_EXPORT(orvenna_page_words) const char* orvenna_page_words(int language)
{
    if (language < 0 || static_cast<std::size_t>(language) >= language::kLanguageCount)
        return give("{}");
    return give(pageWords(static_cast<language::Language>(language)).dump());
}

// Room for the `size` bytes of a language's catalogue, which the page fills
// before orvenna_open() shows the language; null for a language without one.
ORVENNA_EXPORT(orvenna_catalogue_room) char* orvenna_catalogue_room(int language, std::uint32_t size)
{
    if (language < 0 || static_cast<std::size_t>(language) >= language::kLanguageCount)
        return nullptr;
    return catalogueRoom(static_cast<language::Language>(language), size);
}

ORVENNA_EXPORT(orvenna_allocate) char* orvenna_allocate(std::uint32_t bytes)
{
    return new char[bytes];
}

// What the page's address asks for, before the board opens: the query
// ("?clock=07:05&lang=en"), the settings kept in the browser and the browser's
// language ("en-GB"). Answers
//     {"request": "run"|"help"|"version", "message": what to show instead of the board, or null,
//      "language": the one to show, as orvenna_languages() numbers them,
//      "clock": ms of the day or -1, "rate", "train": menu command or -1,
//      "seed": n or null, "virtual", "trace"}
ORVENNA_EXPORT(orvenna_start)
const char* orvenna_start(const char* query, const char* settingsText, const char* browserLanguage)
{
    kept = std::make_unique<PageSettings>(settingsText);
    const options::PageQuery parsed = options::parsePageQuery(query);
    const options::PageOptions& o = parsed.options;
    nlohmann::json message;
    if (parsed.complaint)
        message = *parsed.complaint;
    else if (parsed.request == options::Request::Help)
        message = options::pageHelp();
    else if (parsed.request == options::Request::Version)
        message = options::pageVersion();
    const language::Language shown = settings::startLanguage(
        o.languageGiven ? std::optional(o.language) : std::nullopt, kept->settings(),
        language::languageOfLocale(browserLanguage));
    const char* requests[] = {"run", "help", "version"};
    return give(nlohmann::json{
        {"request", requests[static_cast<int>(parsed.request)]},
        {"message", message},
        {"language", static_cast<int>(shown)},
        {"clock", o.clockStart ? (companion::secondOfDay(*o.clockStart) * 1000 + o.clockStart->millisecond) : -1},
        {"rate", o.rate},
        {"train", o.train ? static_cast<int>(*o.train) : -1},
        {"seed", o.seed ? nlohmann::json(*o.seed) : nlohmann::json()},
        {"virtual", o.virtualClock},
        {"trace", o.traced}}
                    .dump());
}

// language: as orvenna_languages() numbers them; startMsOfDay < 0: the device's clock, else
// the clock starts there; rate: how many times faster time runs; traced: keep a
// trace of the handler runs for orvenna_take_trace(); today: the local date as
// days since 1970-01-01.
ORVENNA_EXPORT(orvenna_open)
const char* orvenna_open(int language, double startMsOfDay, int rate, std::uint32_t seed, int traced, int today)
{
    const std::optional<std::int64_t> start =
        startMsOfDay < 0 ? std::nullopt : std::optional(static_cast<std::int64_t>(startMsOfDay));
    session = std::make_unique<Session>(static_cast<language::Language>(language), start, rate, seed,
                                        std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(today))));
    Session& s = *session;
    s.form.setObserver(&s.narrations);
    if (traced != 0) {
        s.trace = std::make_unique<TraceWriter>(s.traceText, [&s](std::int64_t ms) { return s.localClock.dayAt(ms); });
        s.narrations.passOnTo(s.trace.get());
    }
    const char* opened = settled(s.driver.start(s.form, [&s] { s.form.open(); }));
    applyKeptColours(s);
    return opened;
}

ORVENNA_EXPORT(orvenna_wake) const char* orvenna_wake()
{
    return handle([] {});
}

ORVENNA_EXPORT(orvenna_click_button) const char* orvenna_click_button(int button)
{
    return handle([button] { session->form.clickButton(static_cast<ButtonId>(button)); });
}

ORVENNA_EXPORT(orvenna_click_label) const char* orvenna_click_label(int label)
{
    return handle([label] { session->form.clickLabel(static_cast<LabelId>(label)); });
}

// x, y in twips from the board's top left.
ORVENNA_EXPORT(orvenna_click_at) const char* orvenna_click_at(float x, float y)
{
    return handle([x, y] { session->form.clickAt(x, y); });
}

ORVENNA_EXPORT(orvenna_choose_menu) const char* orvenna_choose_menu(int menu)
{
    const char* answer = handle([menu] { session->form.chooseMenu(static_cast<MenuId>(menu)); });
    keepColourChosen(static_cast<MenuId>(menu));
    return answer;
}

// Every colour the colour menu changes back to the design's, kept so.
ORVENNA_EXPORT(orvenna_restore_colours) const char* orvenna_restore_colours()
{
    kept->change([](settings::Settings& edited) { edited.colours = {}; });
    return handle([] { extras::restoreDesignColours(session->form); });
}

// The language the rider chose, as language::Language, kept for the next visit.
ORVENNA_EXPORT(orvenna_choose_language) void orvenna_choose_language(int language)
{
    kept->change([language](settings::Settings& edited) { edited.language = static_cast<language::Language>(language); });
}

ORVENNA_EXPORT(orvenna_close) const char* orvenna_close()
{
    return handle([] { session->form.closeWindow(); });
}

// What does not change: the form, the labels, lines, buttons and menus as
// designed, in the board's language, and the order in which they are painted.
ORVENNA_EXPORT(orvenna_design) const char* orvenna_design()
{
    return give(boardDesign(session->form.board()).dump());
}

// What to paint, at `dpi` device pixels to the inch (96 for the design's size).
ORVENNA_EXPORT(orvenna_paint) const char* orvenna_paint(int dpi)
{
    return give(paintList(session->form.board(), PixelScale{dpi}).dump());
}

// What the board shows now.
ORVENNA_EXPORT(orvenna_state) const char* orvenna_state()
{
    return give(boardState(session->form.board()).dump());
}

// What the status board has said on the present ride, oldest first, from the
// `from`th text on: {"ride": n, "texts": [[time, text], ...]}; each new ride
// (a train chosen, a new day) starts afresh.
ORVENNA_EXPORT(orvenna_narrations) const char* orvenna_narrations(int from)
{
    const companion::NarrationLog& log = session->narrations;
    nlohmann::json texts = nlohmann::json::array();
    if (!log.rides().empty()) {
        const std::vector<companion::Narration>& all = log.rides().back().narrations;
        for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < all.size(); ++i)
            texts.push_back({platform::timeText(all[i].shown), all[i].text});
    }
    return give(nlohmann::json{{"ride", log.ridesBegun()}, {"texts", texts}}.dump());
}

// The ride companion's fixed words, and what it shows now (see PageCompanion).
ORVENNA_EXPORT(orvenna_companion_words) const char* orvenna_companion_words()
{
    return give(session->companion.words().dump());
}

ORVENNA_EXPORT(orvenna_companion) const char* orvenna_companion()
{
    return give(session->companion.now().dump());
}

// The log of the present ride and the one before (see PageCompanion::log).
ORVENNA_EXPORT(orvenna_companion_log) const char* orvenna_companion_log(int ride, int count)
{
    return give(session->companion.log(ride, static_cast<std::size_t>(std::max(count, 0))).dump());
}

// The companion's switches as kept: whether reminders come and how many
// minutes ahead, and whether the narration goes to the live region (on until
// the rider turns it off: a page cannot tell whether a screen reader listens).
ORVENNA_EXPORT(orvenna_companion_settings) const char* orvenna_companion_settings()
{
    const settings::Settings& settings = kept->settings();
    return give(nlohmann::json{{"reminders", settings.reminders.value_or(false)},
                               {"minutes", settings.reminderMinutes.value_or(companion::kDefaultReminderMinutes)},
                               {"announce", settings.announceNarration.value_or(true)}}
                    .dump());
}

ORVENNA_EXPORT(orvenna_set_announcing) void orvenna_set_announcing(int on)
{
    kept->change([on](settings::Settings& edited) { edited.announceNarration = on != 0; });
}

// Kept as the rider changes them; minutes from 1 to 60.
ORVENNA_EXPORT(orvenna_set_reminders) void orvenna_set_reminders(int on, int minutes)
{
    kept->change([on, minutes](settings::Settings& edited) {
        edited.reminders = on != 0;
        edited.reminderMinutes = std::clamp(minutes, 1, settings::kMostReminderMinutes);
    });
}

ORVENNA_EXPORT(orvenna_pick_reminder_stop) void orvenna_pick_reminder_stop(int stop)
{
    if (stop > 0)
        session->companion.pickReminderStop(static_cast<std::size_t>(stop));
}

// The reminders due since the last call, while they are on: [{"title", "text"}].
ORVENNA_EXPORT(orvenna_due_reminders) const char* orvenna_due_reminders()
{
    const settings::Settings& settings = kept->settings();
    if (!settings.reminders.value_or(false))
        return give("[]");
    return give(
        session->companion.dueReminders(settings.reminderMinutes.value_or(companion::kDefaultReminderMinutes)).dump());
}

// The trace's lines since the last call.
ORVENNA_EXPORT(orvenna_take_trace) const char* orvenna_take_trace()
{
    std::string text = session->traceText.str();
    session->traceText.str({});
    return give(text);
}

ORVENNA_EXPORT(orvenna_release) void orvenna_release(const char* text)
{
    delete[] text;
}

// The menu command of a train by its number (405 and so on), or -1.
ORVENNA_EXPORT(orvenna_train_command) int orvenna_train_command(int number)
{
    const std::optional<MenuId> command = journey::trainCommand(std::to_string(number));
    return command ? static_cast<int>(*command) : -1;
}

// The label that a click at x, y (twips) would reach, or -1.
ORVENNA_EXPORT(orvenna_label_at) int orvenna_label_at(float x, float y)
{
    const std::optional<LabelId> label = session->form.board().labelAt(x, y);
    return label ? index(*label) : -1;
}
