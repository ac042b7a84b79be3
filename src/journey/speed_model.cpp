/*
 * Moves the train's speed one tick at a time and draws it. runSpeedModel changes speedKmh and the
 * accelerating and braking flags in the JourneyState, and updateGauge reads the speed back for the
 * number and the bar. Called after runSpeedModel, updateGauge shows this tick's speed; called
 * first, it shows that of the tick before.
 */
#include "journey/speed_model.h"

#include <charconv>
#include <cmath>
#include <string>

#include "board/control_roles.h"
#include "board/form.h"

namespace orvenna::journey {

namespace {
using namespace roles;

constexpr std::int16_t kTopSpeed = 210;
constexpr float kBarPerStep = 160.8f;

// Number-to-text with a leading blank where the sign of a non-negative number goes.
std::string signedNumberText(float value)
{
    char digits[32];
    digits[0] = ' ';
    // A minus sign takes the place of the blank: 210 gives " 210", -5 gives "-5".
    char* const start = value >= 0 ? digits + 1 : digits;
    // A whole number under a thousand is written as its digits, as the
    // shortest form would write it, and an integer is cheaper to write.
    const bool small = value == std::trunc(value) && std::fabs(value) < 1000 && !std::signbit(value);
    const auto [end, error] = small ? std::to_chars(start, digits + sizeof digits, static_cast<int>(value))
                                    : std::to_chars(start, digits + sizeof digits, value);
    return std::string(digits, end);
}
}  // namespace

void runSpeedModel(Form& form, const Train& train)
{
    Board& board = form.board();
    JourneyState& s = form.state();
    if (s.accelerating == 1) {
        // Read before the increment: in a start from 0, the ticks that find 3, 4 and 5 show the
        // scenery again.
        if (s.speedKmh > 2 && s.speedKmh < 6) {
            if (!train.keepsEveningView)
                board.setBackColor(windowView, colours::paleSkyBlue);
            for (LabelId glyph : sceneryGlyphs)
                board.setVisible(glyph, true);
        }
        board.setEnabled(train.scrollerTimer, true);
        board.setVisible(speedLamp, true);
        board.setBackColor(speedLamp, colours::green);
        board.setVisible(acceleratingWord, true);
        board.setVisible(brakingWord, false);
        s.braking = 0;
        s.speedKmh = add16(s.speedKmh, 1);
        if (s.speedKmh > kTopSpeed - 1) {
            board.setVisible(acceleratingWord, false);
            board.setVisible(speedLamp, false);
            s.speedKmh = kTopSpeed;
            s.accelerating = 0;
        }
    }
    // The branch above clears braking, so one tick never does both.
    if (s.braking == 1) {
        board.setVisible(speedLamp, true);
        board.setBackColor(speedLamp, colours::red);
        board.setVisible(brakingWord, true);
        board.setVisible(acceleratingWord, false);
        s.accelerating = 0;
        s.speedKmh = add16(s.speedKmh, -1);
        // The last stretch is skipped: from 11 the speed falls to 10 and in the same tick to 0.
        if (s.speedKmh <= 10) {
            for (LabelId glyph : sceneryGlyphs)
                board.setVisible(glyph, false);
            board.setVisible(brakingWord, false);
            board.setVisible(speedLamp, false);
            s.speedKmh = 0;
            s.braking = 0;
        }
    }
}

void updateGauge(Form& form)
{
    // Adding 8 rounds up from a last digit of 2: 191 gives 19 steps and shows 190, 192 gives 20
    // and shows 200.
    const float q = std::floor(static_cast<float>(form.state().speedKmh + 8) / 10.0f);
    form.board().setCaption(speedNumber, signedNumberText(q * 10.0f));
    form.board().setWidth(speedBar, q * kBarPerStep);
}

}  // namespace orvenna::journey
