#include "desktop/fonts.h"

#include <QFontDatabase>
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

// The first Gothic installed, named alone. Given more families, Qt asks the
// system for every font sorted by likeness for each script a text uses, to
// find fallbacks, at once; for one family only when a glyph is missing.
const QStringList& chosenGothic()
{
    static const QStringList chosen = [] {
        for (const QString& family : gothicFamilies()) {
            if (QFontDatabase::hasFamily(family))
                return QStringList{family};
        }
        return gothicFamilies();
    }();
    return chosen;
}

QFont gothic(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(chosenGothic());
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
