/*
 * Takes a running session from Japanese to English and back through the board's context menu, and
 * checks that the windows and the ride's trace follow. everyText gathers widgets, menus and the
 * board's model into one flat list, and countJapanese reduces such a list to a number, so a text
 * left behind shows as a count above 0. shownInTrace does the same service for what the ride says
 * over time. The trace's length has to be taken before the switch is triggered, because that
 * length is what parts the Japanese lines from the English ones.
 */
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <sstream>

#include "board/button_help.h"
#include "desktop/board_context_menu.h"
#include "desktop/board_widget.h"
#include "desktop/companion_window.h"
#include "desktop/form_driver.h"
#include "desktop/form_menus.h"
#include "desktop/main_window.h"
#include "qstring_printer.h"
#include "quiet_session.h"
#include "support/japanese_text.h"

namespace orvenna::desktop {
namespace {

using language::Language;
using support::isJapanese;

// The time must be written in full, as "07:05:00", which gives hour 7, minute 5 and second 0. Any
// other form makes an invalid QTime, whose parts are all -1.
Options rideAt(const char* hhmmss, int rate)
{
    Options options;
    const QTime start = QTime::fromString(QString::fromLatin1(hhmmss), QStringLiteral("HH:mm:ss"));
    options.clockStart = platform::LocalTime{start.hour(), start.minute(), start.second(), 0};
    options.rate = rate;
    return options;
}

// Every text the rider can read in the windows: titles, buttons with their
// names and tooltips, the menus' entries, the context menu, the companion's
// widgets, and the board's labels, as the model shows them.
std::vector<std::string> everyText(DesktopSession& session)
{
    std::vector<std::string> texts;
    const auto add = [&](const QString& text) {
        if (!text.isEmpty())
            texts.push_back(text.toStdString());
    };
    // The lambda is handed itself as `self`, since it cannot name its own variable while that is
    // being initialised. The written-out void lets it call itself before a return type could be
    // deduced.
    const auto addActions = [&](const QList<QAction*>& actions, const auto& self) -> void {
        for (const QAction* action : actions) {
            // An entry that names Japanese in Japanese would keep the English count above 0.
            if (action->objectName().startsWith(QStringLiteral("language-")))
                continue;  // each language named in itself
            add(action->text());
            if (action->menu() != nullptr)
                self(action->menu()->actions(), self);
        }
    };
    MainWindow& window = session.window();
    add(window.windowTitle());
    for (int i = 0; i < kButtonCount; ++i) {
        const QPushButton* button = window.boardWidget().button(static_cast<ButtonId>(i));
        add(button->text());
        add(button->accessibleName());
        add(button->toolTip());
    }
    addActions(window.menuBar()->actions(), addActions);
    addActions(session.boardMenu().menu().actions(), addActions);
    // These captions come from the model and bypass `add`, so empty ones stay in the list.
    for (int i = 0; i < kLabelCount; ++i)
        texts.push_back(session.form().board().label(static_cast<LabelId>(i)).caption);
    CompanionWindow& companion = session.companion();
    add(companion.windowTitle());
    // findChildren descends through nested widgets too, so a label inside a group box or layout
    // container is found.
    for (const QWidget* child : companion.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(child))
            add(label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            add(button->text());
    }
    return texts;
}

int countJapanese(const std::vector<std::string>& texts)
{
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return isJapanese(t); }));
}

// The captions and message boxes of the trace lines, in order.
std::vector<std::string> shownInTrace(const std::string& trace)
{
    std::vector<std::string> shown;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        // A line that is no JSON object, or has no "set", yields an empty object and so adds
        // nothing.
        const QJsonObject run = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        const QJsonObject set = run.value("set").toObject();
        // Lines keep the trace's order, but within one line QJsonObject goes through its keys
        // sorted.
        for (auto it = set.begin(); it != set.end(); ++it)
            if (it.key().endsWith(QStringLiteral(".Caption")))
                shown.push_back(it.value().toString().toStdString());
    }
    return shown;
}

TEST(WindowLanguageSwitch, ChangesEveryTextOfBothWindowsAtOnceAndTheRideGoesOn)
{
    int alerts = 0;
    // Declared before the session, so that it outlives the session that writes to it.
    std::ostringstream trace;
    DesktopSession session(rideAt("07:05:00", 60), silentSound(alerts), &trace);
    session.start();
    session.driver().chooseMenu(MenuId::mnu405);
    session.companion().open(session.window().boardWidget());
    // The ride goes a few minutes before the switch: the board has said things.
    QTest::qWait(3000);
    const std::vector<std::string> japanese = everyText(session);
    // Without this floor, an everyText that found nothing would also pass the check for 0 in
    // English.
    EXPECT_GT(countJapanese(japanese), 40);
    const std::size_t before = trace.str().size();

    session.boardMenu().language(Language::English).trigger();
    // Read straight after the trigger, with no turn of the event loop between, so the switch has
    // to be complete when trigger returns.
    const std::vector<std::string> english = everyText(session);
    // The streamed lambda runs only if the check fails, and then lists the texts that are still
    // Japanese.
    EXPECT_EQ(countJapanese(english), 0) << [&] {
        std::string all;
        for (const std::string& t : english)
            if (isJapanese(t))
                all += t + "\n";
        return all;
    }();
    EXPECT_TRUE(session.boardMenu().language(Language::English).isChecked());
    EXPECT_TRUE(session.companion().isVisible()) << "the companion stays open through the switch";
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonDesign& d = buttonDesigns()[i];
        EXPECT_EQ(session.window().boardWidget().button(static_cast<ButtonId>(i))->text().toStdString(),
                  language::translator(Language::English).shown(d.caption));
    }

    // The ride runs on, in English from the switch on.
    QTest::qWait(3000);
    const std::vector<std::string> after = shownInTrace(trace.str().substr(before));
    // A count of 0 Japanese captions means something only if the ride has gone on showing
    // captions.
    ASSERT_GT(after.size(), 10u);
    EXPECT_EQ(countJapanese(after), 0);
    EXPECT_GT(countJapanese(shownInTrace(trace.str().substr(0, before))), 0);

    // And back: Japanese as before.
    session.boardMenu().language(Language::Japanese).trigger();
    const std::vector<std::string> again = everyText(session);
    EXPECT_GT(countJapanese(again), 40);
    // No translator is needed here: the designs hold the Japanese captions themselves.
    for (int i = 0; i < kButtonCount; ++i)
        EXPECT_EQ(session.window().boardWidget().button(static_cast<ButtonId>(i))->text().toStdString(),
                  buttonDesigns()[i].caption);
    EXPECT_EQ(session.window().menus().barMenu(MenuId::mnuacc)->title().toStdString(),
              design(MenuId::mnuacc).caption);
}

}  // namespace
}  // namespace orvenna::desktop
