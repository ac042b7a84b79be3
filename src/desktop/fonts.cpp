#include "desktop/fonts.h"

#include <QStringList>
#include <cmath>

namespace orvenna::desktop {

namespace {

// Proportional Gothics first: their widths are closest to the classic Japanese UI font.
const QStringList& gothicFamilies()
{
    static const QStringList families = {
        QStringLiteral("IPAPGothic"),        QStringLiteral("IPAGothic"),
        QStringLiteral("Noto Sans CJK JP"),  QStringLiteral("Noto Sans JP"),
        QStringLiteral("VL PGothic"),        QStringLiteral("TakaoPGothic"),
        QStringLiteral("Source Han Sans JP"), QStringLiteral("Droid Sans Fallback"),
        QStringLiteral("sans-serif"),
    };
    return families;
}

QFont gothic(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(gothicFamilies());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

int pointsToPixels(float points)
{
    return static_cast<int>(std::lround(points * 96.0f / 72.0f));
}

}  // namespace

QFont defaultFont()
{
    return gothic(pointsToPixels(9.0f), false);
}

QFont labelFont(const LabelDesign& label)
{
    if (!label.font)
        return defaultFont();
    return gothic(pointsToPixels(label.font->points), label.font->bold);
}

int linePitch(const QFont& font)
{
    return font.pixelSize();
}

}  // namespace orvenna::desktop
