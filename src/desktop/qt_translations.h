#pragma once

#include <QString>

#include "language/language.h"

class QCoreApplication;

namespace orvenna::desktop {

// Loads Qt's own translations for `language` ("ja", "en" …) into the
// application, whatever the user's locale, so that Qt's dialogs and standard
// buttons speak the program's language. False when Qt has none for it.
bool loadQtTranslations(QCoreApplication& app, const QString& language);

// Makes Qt's own dialogs and buttons speak the program's language, taking out
// the translations loaded for the one before: those the language's row names,
// none for English, as Qt is written.
void speakInQtDialogs(QCoreApplication& app, language::Language language);

}  // namespace orvenna::desktop
