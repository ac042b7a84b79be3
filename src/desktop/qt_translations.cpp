/*
 * Finds Qt's own catalogue by language, such as qtbase_ja, and installs it in the application.
 */
#include "desktop/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace orvenna::desktop {

bool loadQtTranslations(QCoreApplication& app, const QString& language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator.get()))
        return false;
    // Once installed, the translator must outlive this call, so the application becomes its owner;
    // on failure the unique_ptr deletes it.
    translator.release()->setParent(&app);
    return true;
}

}  // namespace orvenna::desktop
