/*
 * Loads Qt's own translation files into the application and swaps them when the program's language
 * changes. One shared pointer remembers the translator to take out next time.
 */
#include "desktop/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <memory>

#include "desktop/qt_text.h"

namespace orvenna::desktop {

namespace {
// The translator speakInQtDialogs installed last, if any.
QPointer<QTranslator>& installed()
{
    // A QPointer, because the application owns the translator: it turns null when that is deleted.
    static QPointer<QTranslator> translator;
    return translator;
}

QTranslator* load(QCoreApplication& app, const QString& language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    // Ownership passes to the application only after loading and installing have both worked;
    // until then a failure frees the translator.
    translator->setParent(&app);
    return translator.release();
}
}  // namespace

bool loadQtTranslations(QCoreApplication& app, const QString& language)
{
    return load(app, language) != nullptr;
}

void speakInQtDialogs(QCoreApplication& app, language::Language language)
{
    if (QTranslator* before = installed()) {
        QCoreApplication::removeTranslator(before);
        delete before;
    }
    // With an empty name nothing is loaded, and the pointer is already null after the delete
    // above.
    const std::string_view qtName = language::row(language).qtTranslation;
    if (!qtName.empty())
        installed() = load(app, toQString(qtName));
}

}  // namespace orvenna::desktop
