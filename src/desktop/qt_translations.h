#pragma once

#include <QString>

class QCoreApplication;

namespace orvenna::desktop {

// Loads Qt's own translations for `language` ("ja", "en" …) into the
// application, whatever the user's locale, so that Qt's dialogs and standard
// buttons speak the program's language. False when Qt has none for it.
bool loadQtTranslations(QCoreApplication& app, const QString& language);

}  // namespace orvenna::desktop
