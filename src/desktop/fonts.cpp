#include "desktop/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include "desktop/qt_geometry.h"
#include "geometry/board_places.h"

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

QFont gothic(FontSize size)
{
    QFont font;
    font.setFamilies(chosenGothic());
    font.setPixelSize(size.pixels);
    font.setBold(size.bold);
    return font;
}

}  // namespace

QFont defaultFont()
{
    return gothic(defaultFontSize(kLogicalPixels));
}

QFont labelFont(const LabelDesign& label)
{
    return gothic(labelFontSize(label, kLogicalPixels));
}

}  // namespace orvenna::desktop
