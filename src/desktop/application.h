#pragma once

#include "language/language.h"

class QApplication;

namespace orvenna::desktop {

// Sets the application's fonts and names, loads Qt's Japanese translations for
// its own dialogs and buttons, and keeps Qt from saving anything
// (the colour dialog would store its custom colours in the user's settings).
// Qt's own dialogs speak the language too: Japanese from Qt's translations,
// English as Qt is written.
void configureApplication(QApplication& app, language::Language language = language::Language::Japanese);

// The whole program: parses the options, then runs the window until it ends.
// Ends with 2 for a bad command line, 1 when output was lost (see options/exit_status.h).
int runDesktop(int argc, char** argv);

}  // namespace orvenna::desktop
