#include "desktop/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <mutex>

#include "desktop/qt_geometry.h"
#include "desktop/qt_text.h"
#include "geometry/board_places.h"

namespace orvenna::desktop {

namespace {

// The first of the language's Gothics that is installed, named alone. Given
// more families, Qt asks the system for every font sorted by likeness for each
// script a text uses, to find fallbacks, at once; for one family only when a
// glyph is missing. A name is looked for among the installed families first:
// QFontDatabase::hasFamily has fontconfig resolve it as an alias, which costs
// about a million instructions a name, and is left for names such as
// "sans-serif" that are aliases only.
QStringList chosenGothic(language::Language language)
{
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (std::string_view family : language::row(language).qtFamilies) {
        families << toQString(family);
        if (installed.contains(families.back(), Qt::CaseInsensitive) || QFontDatabase::hasFamily(families.back()))
            return {families.back()};
    }
    return families;
}

QFont gothic(FontSize size, language::Language language)
{
    static std::array<std::once_flag, language::kLanguageCount> once;
    static std::array<QStringList, language::kLanguageCount> chosen;
    const auto index = static_cast<std::size_t>(language);
    std::call_once(once[index], [&] { chosen[index] = chosenGothic(language); });
    QFont font;
    font.setFamilies(chosen[index]);
    font.setPixelSize(size.pixels);
    font.setBold(size.bold);
    return font;
}

}  // namespace

QFont defaultFont(language::Language language)
{
    return gothic(defaultFontSize(kLogicalPixels), language);
}

QFont labelFont(const LabelDesign& label, language::Language language)
{
    return gothic(labelFontSize(label, kLogicalPixels), language);
}

}  // namespace orvenna::desktop
