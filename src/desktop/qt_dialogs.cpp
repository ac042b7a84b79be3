/*
 * Runs two modal Qt dialogs and gives the picked colour back as a board colour. The custom colours
 * pass through QColorDialog's static slots, so they are set before the dialog opens and read back
 * after it closes.
 */
#include "desktop/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QMessageBox>

#include "desktop/qt_colour.h"
#include "desktop/qt_text.h"
#include "platform/platform.h"

namespace orvenna::desktop {

std::optional<Colour> QtColourDialog::choose(const CustomColours& customColours)
{
    const QPalette palette = QApplication::palette();
    // May refer to kept_ itself, so the comparison below has to come before kept_ is overwritten.
    const CustomColours& offered = kept_ ? *kept_ : customColours;
    for (int i = 0; i < static_cast<int>(offered.size()); ++i)
        QColorDialog::setCustomColor(i, toQColor(offered[i], palette));
    QColorDialog dialog(owner_);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QString::fromLatin1(platform::kApplicationTitle));
    dialog.setCurrentColor(Qt::white);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // Done before the check for Cancel, so custom colours changed in a cancelled dialog are kept
    // and reported too.
    if (customColoursChanged_) {
        CustomColours now = offered;
        for (int i = 0; i < static_cast<int>(now.size()); ++i)
            now[i] = fromQColor(QColorDialog::customColor(i));
        if (now != offered) {
            kept_ = now;
            customColoursChanged_(now);
        }
    }
    if (!chosen)
        return std::nullopt;
    if (chosen_)
        chosen_();
    return fromQColor(dialog.selectedColor());
}

namespace {
// A window manager puts an icon and up to four buttons beside the title; a box
// narrower than these and its title together gets its title cut short.
void keepTitleWhole(QMessageBox& box)
{
    const QFontMetrics metrics(box.font());
    const int square = metrics.height() + 8;
    // Five squares for the icon and buttons and one to spare: a font 16 pixels high gives squares
    // of 24, so 144 pixels beside the title.
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 6 * square;
    // A spacer without height, across all columns of a new last row, widens the box and shows
    // nothing.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}
}  // namespace

void QtMessageBox::show(std::string_view text)
{
    QMessageBox box(owner_);
    box.setWindowTitle(QString::fromLatin1(platform::kApplicationTitle));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text));
    box.setStandardButtons(QMessageBox::Ok);
    keepTitleWhole(box);
    box.exec();
}

}  // namespace orvenna::desktop
