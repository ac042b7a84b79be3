#pragma once

#include "language/language.h"

class QCoreApplication;

namespace orvenna::desktop {

// Makes Qt's own dialogs (the colour dialog, the message box's buttons) speak
// the language: Japanese from Qt's translations, English as Qt is written.
// Returns whether the language is in place.
bool installQtTranslations(QCoreApplication& app, language::Language language);

}  // namespace orvenna::desktop
