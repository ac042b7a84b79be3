#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace orvenna::desktop {

// Glyph runs for one-line captions of digits, colons and spaces, composed from
// glyphs shaped once per font. The clock and the speed box change their
// captions every second; shaping them anew each time costs more than painting
// them. The runs hold the same glyphs at the same places as QTextLayout's.
class CaptionGlyphs {
public:
    // Shapes the characters it composes from in `font` for `device`; empty when
    // they do not shape one glyph each at their plain advances.
    static std::optional<CaptionGlyphs> shape(const QFont& font, const QPaintDevice* device);

    // Whether `text` is made only of characters that runs are composed from
    // and does not end in a space (whose width alignment leaves out).
    static bool composes(const QString& text);

    // The run of `text` in one line `width` pixels wide, placed from the line's
    // top left by `alignment` (left or centre); nothing when it does not fit.
    // A negative width is unbounded.
    std::optional<QGlyphRun> run(const QString& text, int width, Qt::Alignment alignment) const;

private:
    static constexpr std::u16string_view kCharacters = u" 0123456789:";

    QRawFont font_;
    std::array<quint32, kCharacters.size()> glyphs_{};   // of kCharacters, in order
    std::array<int, kCharacters.size()> advances_{};     // in 1/64 pixel, as QTextLayout counts
    qreal ascent_ = 0;
    qreal height_ = 0;
};

}  // namespace orvenna::desktop
