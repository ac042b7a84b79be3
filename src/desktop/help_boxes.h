#pragma once

#include "companion/help_texts.h"

class QWidget;

namespace orvenna::desktop {

// "How to use" and "About Orvenna", modal to the window; the board's timers
// keep running while they are open.
void showHowToUse(QWidget* owner, language::Language language);
void showAbout(QWidget* owner, language::Language language, const companion::ProgramFiles& files);

}  // namespace orvenna::desktop
