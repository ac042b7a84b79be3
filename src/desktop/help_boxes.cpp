/*
 * Both boxes fetch their title and text in the given language and pass through showText(), which
 * returns only when the box is closed.
 */
#include "desktop/help_boxes.h"

#include <QMessageBox>

#include "companion/companion_texts.h"
#include "desktop/qt_text.h"

namespace orvenna::desktop {

namespace {
void showText(QWidget* owner, const std::string& title, const std::string& text, const char* name)
{
    QMessageBox box(owner);
    // Unlike the title, this name does not depend on the language.
    box.setObjectName(QString::fromLatin1(name));
    box.setWindowTitle(toQString(title));
    box.setIcon(QMessageBox::Information);
    // Left to itself, Qt guesses the format and may take text with tags for rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}
}  // namespace

void showHowToUse(QWidget* owner, language::Language language)
{
    showText(owner, companion::captions(language).howToUse, companion::howToUseText(language), "howToUseBox");
}

void showAbout(QWidget* owner, language::Language language, const companion::ProgramFiles& files)
{
    showText(owner, companion::captions(language).about, companion::aboutText(language, files), "aboutBox");
}

}  // namespace orvenna::desktop
