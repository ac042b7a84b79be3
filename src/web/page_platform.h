#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "platform/monotonic_source.h"
#include "platform/platform.h"

namespace orvenna::web {

// The page's clock in microseconds.
class PageTicks final : public platform::MonotonicSource {
public:
    std::int64_t ticks() const override;
    std::int64_t ticksPerSecond() const override { return 1'000'000; }
};

// The local wall clock: the device's own, or from a start time on with the
// form's monotonic clock, wrapping at midnight.
class PageLocalClock final : public platform::LocalClock {
public:
    PageLocalClock(std::optional<std::int64_t> startMsOfDay, const platform::MonotonicClock& monotonic);
    platform::LocalTime now() const override;
    // The day, 0 for the first, at a moment of the monotonic clock.
    int dayAt(std::int64_t monotonicMs) const;

private:
    std::optional<std::int64_t> startMs_;  // none: the device's clock
    std::int64_t openedMs_;                // of the day, as the board opened
    const platform::MonotonicClock& monotonic_;
};

class PageSound final : public platform::SoundPlayer {
public:
    void playAsync(std::string_view fileName) override;
};

// The page's colour dialog. Where the rider's custom colours are kept, those
// are offered instead of the design's, and told when the rider changes them.
class PageColourDialog final : public platform::ColourDialog {
public:
    using CustomColours = std::array<Colour, 16>;

    std::optional<Colour> choose(const CustomColours& customColours) override;

    void keepCustomColours(std::optional<CustomColours> kept, std::function<void(const CustomColours&)> changed)
    {
        kept_ = kept;
        customColoursChanged_ = std::move(changed);
    }
    // Whether a colour was chosen with OK since the last call.
    bool takeChosen() { return std::exchange(chosen_, false); }

private:
    std::optional<CustomColours> kept_;
    std::function<void(const CustomColours&)> customColoursChanged_;
    bool chosen_ = false;
};

class PageMessageBox final : public platform::MessageBox {
public:
    void show(std::string_view text) override;
};

class PageShell final : public platform::Shell {
public:
    void popUpMenu(MenuId menu) override;
    void endProgram() override;
};

void warn(std::string_view text);

}  // namespace orvenna::web
