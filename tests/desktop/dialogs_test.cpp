/*
 * Opens the real colour dialog and message box and checks what the user would see and what the
 * call gives back. Since choose() and show() block while their dialog is open, a ModalAnswerer has
 * to exist beforehand: its timer fires inside the dialog's event loop, and its callback reads the
 * dialog and then closes it. What the callback saw is kept in local variables and compared once
 * the blocking call has returned. A callback that returns false is asked again at the next tick,
 * and one that returns true is not called any more.
 */
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "desktop/qt_dialogs.h"
#include "desktop/qt_translations.h"
#include "modal_answerer.h"
#include "qstring_printer.h"

namespace orvenna::desktop {
namespace {

// The classic sixteen colours, 0xBBGGRR, as the colour commands hand them over.
constexpr std::array<Colour, 16> kCustomColours = {
    Colour::rgb(0x000000), Colour::rgb(0x800000), Colour::rgb(0x008000), Colour::rgb(0x808000),
    Colour::rgb(0x000080), Colour::rgb(0x800080), Colour::rgb(0x008080), Colour::rgb(0xC0C0C0),
    Colour::rgb(0x808080), Colour::rgb(0xFF0000), Colour::rgb(0x00FF00), Colour::rgb(0xFFFF00),
    Colour::rgb(0x0000FF), Colour::rgb(0xFF00FF), Colour::rgb(0x00FFFF), Colour::rgb(0xFFFFFF)};

struct SeenColourDialog {
    QString title;
    // Starts as the opposite of what the test expects, so the check cannot pass unless a dialog
    // was really looked at.
    bool native = true;
    QColor startColour;
    std::vector<QColor> custom;
};

SeenColourDialog look(QColorDialog& dialog)
{
    SeenColourDialog seen{dialog.windowTitle(), !dialog.testOption(QColorDialog::DontUseNativeDialog),
                          dialog.currentColor(), {}};
    // The custom colours are static in QColorDialog, shared by every dialog in the process, so
    // they are read from the class and not from this dialog.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        seen.custom.push_back(QColorDialog::customColor(i));
    return seen;
}

TEST(ColourDialog, OffersTheSixteenCustomColoursAndStartsWhite)
{
    SeenColourDialog seen;
    ModalAnswerer answerer([&](QWidget& w) {
        auto* dialog = qobject_cast<QColorDialog*>(&w);
        if (dialog == nullptr)
            return false;
        seen = look(*dialog);
        dialog->reject();
        return true;
    });
    QtColourDialog colourDialog;
    // The callback rejects the dialog, and a cancelled choice comes back as an empty optional, not
    // as the colour the dialog started with.
    EXPECT_EQ(colourDialog.choose(kCustomColours), std::nullopt);

    EXPECT_EQ(seen.title, QString("3.41"));
    EXPECT_FALSE(seen.native);
    EXPECT_EQ(seen.startColour, QColor(Qt::white));
    // The same sixteen colours in the same order, but with red first: 0x800000 in kCustomColours
    // has 0x80 in its blue byte and so becomes QColor(0, 0, 128).
    const std::vector<QColor> expected = {
        QColor(0, 0, 0),     QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
        QColor(128, 0, 0),   QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255), QColor(0, 255, 0),   QColor(0, 255, 255),
        QColor(255, 0, 0),   QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
    EXPECT_EQ(seen.custom, expected);
}

TEST(ColourDialog, CustomColoursAreFilledAfreshAtEveryCall)
{
    ModalAnswerer answerer([](QWidget& w) {
        auto* dialog = qobject_cast<QColorDialog*>(&w);
        if (dialog == nullptr)
            return false;
        // Overwrites a shared slot while the first dialog is open; the change would still be there
        // at the second call if choose() did not set the slots again.
        QColorDialog::setCustomColor(3, QColor(1, 2, 3));
        dialog->reject();
        return true;
    });
    QtColourDialog colourDialog;
    colourDialog.choose(kCustomColours);
    QColor third;
    // The first answerer stopped its timer when its callback returned true, so only this one
    // answers the second dialog.
    ModalAnswerer second([&](QWidget& w) {
        auto* dialog = qobject_cast<QColorDialog*>(&w);
        if (dialog == nullptr)
            return false;
        third = QColorDialog::customColor(3);
        dialog->reject();
        return true;
    });
    colourDialog.choose(kCustomColours);
    // Index 3 counts from zero: kCustomColours[3] is 0x808000, blue 0x80, green 0x80 and red 0,
    // hence QColor(0, 128, 128) and not the QColor(1, 2, 3) put there before.
    EXPECT_EQ(third, QColor(0, 128, 128));
}

TEST(ColourDialog, ReturnsTheColourChosenWithOk)
{
    ModalAnswerer answerer([](QWidget& w) {
        auto* dialog = qobject_cast<QColorDialog*>(&w);
        if (dialog == nullptr)
            return false;
        dialog->setCurrentColor(QColor(0x29, 0x72, 0xFF));
        dialog->accept();
        return true;
    });
    QtColourDialog colourDialog;
    // Red 0x29, green 0x72 and blue 0xFF swap ends in the 0xBBGGRR order and give 0xFF7229.
    EXPECT_EQ(colourDialog.choose(kCustomColours), Colour::rgb(0xFF7229));
}

TEST(ColourDialog, SpeaksJapaneseWhateverTheLocale)
{
    // The test program starts as the window does, in the C locale under ctest.
    QStringList buttons;
    ModalAnswerer answerer([&](QWidget& w) {
        auto* dialog = qobject_cast<QColorDialog*>(&w);
        if (dialog == nullptr)
            return false;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            buttons << button->text();
        dialog->reject();
        return true;
    });
    QtColourDialog colourDialog;
    colourDialog.choose(kCustomColours);
    // The button texts keep their "&" mnemonic markers, so these strings must contain them too.
    // Further buttons are allowed; a failure lists the ones found.
    for (const char* expected : {"OK", "キャンセル", "カスタムカラーに追加(&A)", "スクリーンの色を取得(&P)"})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(expected))) << expected << " among " << buttons.join(", ");
}

TEST(QtTranslations, AreRefusedForALanguageQtDoesNotHave)
{
    EXPECT_FALSE(loadQtTranslations(*QCoreApplication::instance(), QStringLiteral("xx")));
}

TEST(MessageBox, ShowsTheTextWithOnlyAnOkButtonAndNoIcon)
{
    QString title, text;
    // Any icon but NoIcon will do here, so that the later check depends on the callback having
    // run.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QMessageBox::StandardButtons buttons;
    ModalAnswerer answerer([&](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        if (box == nullptr)
            return false;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        // Clicking OK ends the modal loop, so everything of interest has to be read from the box
        // before this.
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    QtMessageBox messageBox;
    messageBox.show("もしもし　あなた　気をつけてね　じゃー");
    EXPECT_EQ(title, QString("3.41"));
    EXPECT_EQ(text, QString("もしもし　あなた　気をつけてね　じゃー"));
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST(MessageBox, TheShortestTextStillLeavesRoomForTheWholeTitle)
{
    // Under openbox's default theme the title bar of a box 137 pixels wide shows
    // "3…1"; its icon, three buttons and "3.41" need about 160.
    constexpr int kWholeTitle = 160;
    int width = 0;
    ModalAnswerer answerer([&](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        // A box that is modal but not yet visible may not have its final size, so the callback
        // waits for a later tick before it measures the width.
        if (box == nullptr || !box->isVisible())
            return false;
        width = box->width();
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    QtMessageBox messageBox;
    messageBox.show("話し中");
    EXPECT_GE(width, kWholeTitle);
}

}  // namespace
}  // namespace orvenna::desktop
