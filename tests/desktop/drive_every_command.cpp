// Opens the real window and uses every menu command and button, clicks every
// label that answers a click, and calls the colour dialog, the message box and
// the sound player directly as well. Colour dialogs get a custom colour added
// and are accepted; message boxes are closed. Ends with the menu command "終了",
// so the exit status is the program's own.

#include <QApplication>
#include <QColorDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "desktop/application.h"
#include "desktop/board_widget.h"
#include "desktop/desktop_session.h"
#include "desktop/form_driver.h"
#include "desktop/form_menus.h"
#include "desktop/main_window.h"

using namespace orvenna;
using namespace orvenna::desktop;

namespace {

struct Answers {
    int colourDialogs = 0;
    int messageBoxes = 0;
    bool addButtonMissing = false;
};

void answer(Answers& answers)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QColorDialog*>(modal)) {
        QPushButton* add = nullptr;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QColorDialog::tr("&Add to Custom Colors"))
                add = b;
        if (add == nullptr)
            answers.addButtonMissing = true;
        else
            add->click();
        dialog->setCurrentColor(QColor(12, 34, 56));
        dialog->accept();
        ++answers.colourDialogs;
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->accept();
        ++answers.messageBoxes;
    }
}

void useEverything(DesktopSession& session)
{
    MainWindow& window = session.window();
    FormMenus& menus = window.menus();
    for (int i = 0; i < kMenuCount; ++i) {
        const auto id = static_cast<MenuId>(i);
        if (QMenu* menu = menus.barMenu(id)) {
            menu->popup(window.mapToGlobal(QPoint(0, 0)));
            menu->hide();
        }
    }
    for (int i = 0; i < kMenuCount; ++i) {
        const auto id = static_cast<MenuId>(i);
        if (id != MenuId::mnuEnd && !menuDesigns()[i].isSeparator())
            if (QAction* action = menus.barAction(id); action != nullptr && !menus.barMenu(id))
                action->trigger();
    }
    for (ButtonId button : {ButtonId::Command2, ButtonId::Command4, ButtonId::Command5, ButtonId::Command6})
        QTest::mouseClick(window.boardWidget().button(button), Qt::LeftButton);
    for (QMenu* popUp : window.findChildren<QMenu*>())
        popUp->hide();
    for (int i = 0; i < kLabelCount; ++i) {
        const LabelDesign& d = labelDesigns()[i];
        if (d.clickable)
            session.driver().clickAt(QPointF(d.left + d.width / 2.0, d.top + d.height / 2.0));
    }

    Form& form = session.form();
    std::array<Colour, 16> custom{};
    custom.fill(Colour::rgb(0x808080));
    form.chooseColour(custom);
    form.showMessage("今回　初めてです");
    form.playSound("tell.wav");
    form.playSound("start.wav");
    form.playSound("missing.wav");
    // Let the timers and the sounds run for a while.
    QTest::qWait(1500);
    menus.barAction(MenuId::mnuEnd)->trigger();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    configureApplication(app);
    Options options;
    options.rate = 60;
    DesktopSession session(options);
    session.start();

    Answers answers;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&answers] { answer(answers); });
    answerer.start(10);
    QTimer::singleShot(0, [&session] { useEverything(session); });
    const int status = QApplication::exec();

    std::printf("colour dialogs accepted: %d\nmessage boxes closed: %d\n", answers.colourDialogs,
                answers.messageBoxes);
    if (answers.addButtonMissing) {
        std::fprintf(stderr, "the colour dialog had no button to add a custom colour\n");
        return 1;
    }
    return status;
}
