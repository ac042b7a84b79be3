#include "journey/speed_model.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "board/form.h"

namespace orvenna::journey {

namespace {
using enum LabelId;

constexpr std::array kSceneryGlyphs = {Label75, Label76, Label77, Label78, Label79,
                                       Label82, Label83, Label90, Label91};
constexpr std::int16_t kTopSpeed = 210;
constexpr float kBarPerStep = 160.8f;

// Number-to-text with a leading blank where the sign of a non-negative number goes.
std::string signedNumberText(float value)
{
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    std::string text(digits, end);
    return value >= 0 ? " " + text : text;
}
}  // namespace

void runSpeedModel(Form& form, const Train& train)
{
    Board& board = form.board();
    JourneyState& s = form.state();
    if (s.accelerating == 1) {
        if (s.speedKmh > 2 && s.speedKmh < 6) {
            if (!train.keepsEveningView)
                board.setBackColor(Label74, colours::paleSkyBlue);
            for (LabelId glyph : kSceneryGlyphs)
                board.setVisible(glyph, true);
        }
        board.setEnabled(train.scrollerTimer, true);
        board.setVisible(Label66, true);
        board.setBackColor(Label66, colours::green);
        board.setVisible(Label67, true);
        board.setVisible(Label68, false);
        s.braking = 0;
        s.speedKmh = add16(s.speedKmh, 1);
        if (s.speedKmh > kTopSpeed - 1) {
            board.setVisible(Label67, false);
            board.setVisible(Label66, false);
            s.speedKmh = kTopSpeed;
            s.accelerating = 0;
        }
    }
    if (s.braking == 1) {
        board.setVisible(Label66, true);
        board.setBackColor(Label66, colours::red);
        board.setVisible(Label68, true);
        board.setVisible(Label67, false);
        s.accelerating = 0;
        s.speedKmh = add16(s.speedKmh, -1);
        if (s.speedKmh <= 10) {
            for (LabelId glyph : kSceneryGlyphs)
                board.setVisible(glyph, false);
            board.setVisible(Label68, false);
            board.setVisible(Label66, false);
            s.speedKmh = 0;
            s.braking = 0;
        }
    }
}

void updateGauge(Form& form)
{
    const float q = std::floor(static_cast<float>(form.state().speedKmh + 8) / 10.0f);
    form.board().setCaption(Label31, signedNumberText(q * 10.0f));
    form.board().setWidth(Label36, q * kBarPerStep);
}

}  // namespace orvenna::journey
