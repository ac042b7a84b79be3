/*
 * Carries out the platform's interfaces by calling the functions imported from the page, passing
 * texts as pointer and length and rounding the page's clocks down to whole numbers. The local
 * clock follows the device or counts on from a start time. The colour dialog also remembers the
 * custom colours and whether a colour was chosen.
 */
#include "web/page_platform.h"

#include <cmath>

#include "web/page_imports.h"

namespace orvenna::web {

namespace {
constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;

std::int64_t deviceMsOfDay()
{
    return static_cast<std::int64_t>(std::floor(orvenna_page_local_ms_of_day())) % kDayMs;
}
}  // namespace

std::int64_t PageTicks::ticks() const
{
    return static_cast<std::int64_t>(std::floor(orvenna_page_ticks()));
}

PageLocalClock::PageLocalClock(std::optional<std::int64_t> startMsOfDay, const platform::MonotonicClock& monotonic)
    : startMs_(startMsOfDay), openedMs_(startMsOfDay.value_or(deviceMsOfDay())), monotonic_(monotonic)
{
}

platform::LocalTime PageLocalClock::now() const
{
    // A start of 23:59:30 (86,370,000 ms) and 45,000 ms more make 86,415,000, which wraps to
    // 15,000, shown as 00:00:15.
    const std::int64_t ms = startMs_ ? (*startMs_ + monotonic_.nowMs()) % kDayMs : deviceMsOfDay();
    return {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
            static_cast<int>(ms % 1000)};
}

int PageLocalClock::dayAt(std::int64_t monotonicMs) const
{
    // Not wrapped, unlike now(): the same 86,415,000 gives day 1.
    return static_cast<int>((openedMs_ + monotonicMs) / kDayMs);
}

void PageSound::playAsync(std::string_view fileName)
{
    orvenna_page_play_sound(fileName.data(), static_cast<std::uint32_t>(fileName.size()));
}

std::optional<Colour> PageColourDialog::choose(const CustomColours& customColours)
{
    const CustomColours& offered = kept_ ? *kept_ : customColours;
    std::array<std::uint32_t, 16> custom{};
    for (std::size_t i = 0; i < custom.size(); ++i)
        custom[i] = offered[i].bbggrr();
    const std::int32_t chosen = orvenna_page_choose_colour(custom.data());
    // Comes before the test for a cancelled dialog, so custom colours changed there are kept even
    // when no colour is chosen.
    if (customColoursChanged_) {
        CustomColours now{};
        for (std::size_t i = 0; i < custom.size(); ++i)
            now[i] = Colour::rgb(custom[i]);
        // `offered` may refer to the value inside kept_, so the comparison has to precede the
        // assignment.
        if (now != offered) {
            kept_ = now;
            customColoursChanged_(now);
        }
    }
    if (chosen < 0)
        return std::nullopt;
    chosen_ = true;
    return Colour::rgb(static_cast<std::uint32_t>(chosen));
}

void PageMessageBox::show(std::string_view text)
{
    orvenna_page_message_box(text.data(), static_cast<std::uint32_t>(text.size()));
}

void PageShell::popUpMenu(MenuId menu)
{
    orvenna_page_pop_up_menu(static_cast<std::int32_t>(menu));
}

void PageShell::endProgram()
{
    orvenna_page_end_program();
}

void warn(std::string_view text)
{
    orvenna_page_warn(text.data(), static_cast<std::uint32_t>(text.size()));
}

}  // namespace orvenna::web
