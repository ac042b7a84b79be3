/*
 * Drives the companion window from outside, by clicks, keys and menu actions, and reads back what
 * its pages, the board and the log then show. Each test runs a whole DesktopSession held by a
 * QuietSession, whose Options fix the start time, the clock's rate, the language and, where
 * wanted, the train. The companion opens through the board's context menu or its shortcut, and
 * shows the choice page until a train is chosen and the ride page after that. Since windows, focus
 * and the clock move on with the event loop, the tests wait for such changes with a time limit.
 */
#include <QAction>
#include <QClipboard>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSpinBox>
#include <QDate>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "desktop/board_context_menu.h"
#include "desktop/board_widget.h"
#include "desktop/companion_window.h"
#include "desktop/fonts.h"
#include "desktop/main_window.h"
#include "desktop/ride_page.h"
#include "desktop/train_choice_page.h"
#include "quiet_session.h"
#include "qstring_printer.h"

namespace orvenna::desktop {
namespace {

// Options for a clock that starts at `hhmmss`, written with two digits a part as in "07:22:00",
// and runs `rate` times as fast as real time.
Options startingAt(const char* hhmmss, int rate = 1)
{
    Options options;
    const QTime start = QTime::fromString(QString::fromLatin1(hhmmss), QStringLiteral("HH:mm:ss"));
    options.clockStart = platform::LocalTime{start.hour(), start.minute(), start.second(), 0};
    options.rate = rate;
    return options;
}

// The session and short ways to its parts. The fixtures derived from it differ in the options they
// pass up, which are settled before the session starts.
class Companion : public ::testing::Test {
protected:
    explicit Companion(Options options = startingAt("07:00:00")) : quiet(options) {}

    DesktopSession& session() { return *quiet.session; }
    MainWindow& window() { return session().window(); }
    BoardWidget& board() { return window().boardWidget(); }
    CompanionWindow& companion() { return session().companion(); }

    // The board's context menu once it has popped up.
    QMenu* shownContextMenu()
    {
        // The menu pops up through the event loop, so its visibility is awaited for up to 2 s;
        // nullptr means that it never showed.
        QMenu& menu = session().boardMenu().menu();
        return QTest::qWaitFor([&] { return menu.isVisible(); }, 2000) ? &menu : nullptr;
    }

    // Through the window system, as a real click comes, so that Qt makes a
    // context menu event of it.
    void rightClick(QPoint onBoard)
    {
        // The click goes to the window's handle, which counts from the window's corner, hence the
        // mapping from the board's coordinates.
        QTest::mouseClick(window().windowHandle(), Qt::RightButton, {}, board().mapTo(&window(), onBoard));
    }

    // Gives the keyboard back to the main window, as the window manager does
    // when a pop-up or another window closes.
    bool focusOnWindow()
    {
        // Activation is just a request to the window system. Keys sent before the focus has
        // arrived could go astray, so callers assert the result first.
        window().activateWindow();
        return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window().windowHandle(); }, 2000);
    }

    // Picks an item as a keyboard user does, with Down until it is active and then Return.
    // `wanted` must be an item of `menu` that the arrow keys can reach, since the loop ends
    // nowhere else.
    void chooseFromMenu(QMenu& menu, const QAction& wanted)
    {
        while (menu.activeAction() != &wanted)
            QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Return);
    }

    QuietSession quiet;
};

TEST_F(Companion, OpensFromARightClickAnywhereOnTheBoard)
{
    // Kept to show at the end that neither the right clicks nor the menu changed this caption.
    const LabelState before = session().form().board().label(LabelId::Label6);
    // Near the top left corner, the middle, and 3 pixels short of the far corner, so that no part
    // of the board fails to answer.
    for (const QPoint at : {QPoint(5, 5), board().rect().center(), QPoint(board().width() - 3, board().height() - 3)}) {
        rightClick(at);
        QMenu* menu = shownContextMenu();
        ASSERT_NE(menu, nullptr) << at.x() << "," << at.y();
        // An open pop-up would take the next click itself, so each menu is closed before the loop
        // goes on.
        menu->close();
    }
    rightClick(QPoint(300, 70));
    QMenu* menu = shownContextMenu();
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (const QAction* action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, QStringList({"乗車案内を開く", "常に手前に表示", "読み上げ", "言語", "元の色に戻す", "-", "使い方",
                                  "Orvenna について"}));
    chooseFromMenu(*menu, session().boardMenu().openCompanion());
    EXPECT_TRUE(QTest::qWaitFor([&] { return companion().isVisible(); }, 2000));
    EXPECT_EQ(session().form().board().label(LabelId::Label6).caption, before.caption);
}

TEST_F(Companion, OpensFromTheKeyboardMenuKeysAndItsShortcut)
{
    QWindow* handle = window().windowHandle();
    ASSERT_TRUE(focusOnWindow());
    // The window having the focus is not enough: key events are passed on to the focus widget, so
    // there has to be one.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(handle, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return companion().isVisible(); }, 2000));
    // Closed again so that the wait at the end sees a new opening and not this one.
    companion().close();

    // The window system turns the menu key into a context menu event for the window.
    ASSERT_TRUE(focusOnWindow());
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    // Sent to the window's handle and not to a widget, so that Qt's own routing to the focus
    // widget is tested as well.
    QCoreApplication::sendEvent(handle, &menuKey);
    QMenu* menu = shownContextMenu();
    ASSERT_NE(menu, nullptr);
    menu->close();

    ASSERT_TRUE(focusOnWindow());
    QTest::keyClick(handle, Qt::Key_F10, Qt::ShiftModifier);
    menu = shownContextMenu();
    ASSERT_NE(menu, nullptr);
    chooseFromMenu(*menu, session().boardMenu().openCompanion());
    EXPECT_TRUE(QTest::qWaitFor([&] { return companion().isVisible(); }, 2000));
}

TEST_F(Companion, BeforeAChoiceListsTheTrainsAndWhichLeavesNext)
{
    session().boardMenu().openCompanion().trigger();
    ASSERT_FALSE(companion().showsRide());
    QTableWidget& trains = companion().choicePage().trainTable();
    ASSERT_EQ(trains.rowCount(), 5);
    const QStringList names = {"こだま405号新大阪行き", "こだま413号新大阪行き", "こだま414号東京行き",
                               "こだま425号新大阪行き", "こだま435号新大阪行き"};
    // At 7:00 none of the five has left, so every row reads as open to riders.
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(trains.item(row, 0)->text(), names[row]);
        EXPECT_EQ(trains.item(row, 4)->text(), QString("乗車できます")) << row;
    }
    // Row 2 is the one train here that runs towards Tokyo, which shows that the route column
    // follows the train's direction.
    EXPECT_EQ(trains.item(2, 1)->text(), QString("新大阪 → 東京"));
    EXPECT_EQ(trains.item(2, 2)->text(), QString("12:00"));
    EXPECT_EQ(trains.item(2, 3)->text(), QString("16:10"));
    const auto* next = companion().findChild<QLabel*>("nextDeparture");
    ASSERT_NE(next, nullptr);
    // From 7:00:00 to 7:10 is 10 min 0 s; the second form takes in 9 min 59 s down to 9 min 50 s,
    // for a clock that has moved on while the window opened.
    EXPECT_TRUE(next->text().startsWith("次に発車するのは こだま405号新大阪行き　東京 7:10発　あと 10分0秒") ||
                next->text().startsWith("次に発車するのは こだま405号新大阪行き　東京 7:10発　あと 9分5"))
        << next->text();
}

TEST_F(Companion, IsReadyToChooseFromTheKeyboardSizedToItsRowsAndClosesOnEscape)
{
    session().boardMenu().openCompanion().trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&companion()));
    QTableWidget& trains = companion().choicePage().trainTable();
    // At 7:00 the first row, the Kodama 405, is the next to ride: current, selected, and the button on.
    EXPECT_EQ(trains.currentRow(), 0);
    EXPECT_TRUE(companion().choicePage().chooseButton().isEnabled());
    trains.setFocus();
    // One press of Down goes from row 0 to row 1, so the selection has to follow the current row
    // and keep the button on.
    QTest::keyClick(&trains, Qt::Key_Down);
    EXPECT_EQ(trains.selectedItems().front()->row(), 1);
    EXPECT_TRUE(companion().choicePage().chooseButton().isEnabled());
    // The table is as tall as its five rows and its header, and no taller.
    int rows = trains.horizontalHeader()->height() + 2 * trains.frameWidth();
    for (int row = 0; row < trains.rowCount(); ++row)
        rows += trains.rowHeight(row);
    EXPECT_EQ(trains.height(), rows);
    // One pixel is allowed for rounding between the window's height and its size hint.
    EXPECT_LE(companion().height(), companion().sizeHint().height() + 1);
    QTest::keyClick(&trains, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !companion().isVisible(); }, 2000));
}

// Every cell's text fits its column whole, in bold too, as the row of the
// current stop or the next train is: the columns stay where they are while a
// row is marked; and with the window at its least size no column is cut off.
void expectCellsWhole(CompanionWindow& window, QTableWidget& table, const std::string& what)
{
    // QTableView makes sizeHintForColumn() protected while QAbstractItemView has it public, so the
    // call goes through the base class.
    QAbstractItemView& view = table;  // its measure of a column's cells
    const int columns = table.columnCount();
    std::vector<int> widths;
    for (int column = 0; column < columns; ++column) {
        widths.push_back(table.columnWidth(column));
        EXPECT_LE(table.horizontalHeader()->sectionSizeHint(column), widths.back()) << what << " header " << column;
    }
    for (int row = 0; row < table.rowCount(); ++row) {
        std::vector<QFont> before;
        for (int column = 0; column < columns; ++column) {
            QTableWidgetItem* item = table.item(row, column);
            // The fonts are put by so that the row can be given back exactly as it was, whether or
            // not it was already bold.
            before.push_back(item->font());
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        // Lets the table act on the changed fonts first; a column that resizes itself to its
        // contents would show up only after that.
        QApplication::processEvents();
        for (int column = 0; column < columns; ++column) {
            EXPECT_LE(view.sizeHintForColumn(column), table.columnWidth(column))
                << what << " row " << row << ": " << table.item(row, column)->text();
            EXPECT_EQ(table.columnWidth(column), widths[static_cast<std::size_t>(column)]) << what << " row " << row;
        }
        // One row is bold at a time, as in use, so each gets its own fonts back before the next is
        // tried.
        for (int column = 0; column < columns; ++column)
            table.item(row, column)->setFont(before[static_cast<std::size_t>(column)]);
    }
    window.resize(window.minimumSizeHint());
    QApplication::processEvents();
    // The last column counts with what its cells need and the others with the width they have;
    // together they must fit the viewport, or a column would be cut off or need scrolling.
    int needed = view.sizeHintForColumn(columns - 1);
    for (int column = 0; column + 1 < columns; ++column)
        needed += table.columnWidth(column);
    EXPECT_LE(needed, table.viewport()->width()) << what << " at the window's least size";
}

// The companion as the program shows it in the language, in that language's font.
class CompanionIn : public ::testing::TestWithParam<language::Language> {
protected:
    // The font is set for the whole application before a test builds its session, so the widgets
    // are measured in the language's font from the start.
    void SetUp() override { QApplication::setFont(defaultFont(GetParam())); }
    void TearDown() override { QApplication::setFont(before_); }

    // Options for 7:00 in the language under test. With a train the session starts on its ride,
    // without one on the choice.
    static Options at7(std::optional<MenuId> train)
    {
        Options options = startingAt("07:00:00");
        options.language = GetParam();
        options.train = train;
        return options;
    }

private:
    // Initialised when the fixture is constructed, thus before SetUp() changes the font that
    // TearDown() has to restore.
    QFont before_ = QApplication::font();
};

TEST_P(CompanionIn, EveryStationOfEveryTimetableShowsWhole)
{
    for (const journey::Train& train : journey::trains()) {
        // A new session for each train, so that no timetable inherits column widths or a window
        // size from the one before.
        QuietSession quiet(at7(train.command));
        CompanionWindow& companion = quiet.session->companion();
        quiet.session->boardMenu().openCompanion().trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&companion));
        ASSERT_TRUE(companion.showsRide());
        QTableWidget& timetable = companion.ridePage().timetable();
        ASSERT_GE(timetable.rowCount(), 16);
        expectCellsWhole(companion, timetable, std::to_string(static_cast<int>(train.id)));
    }
}

TEST_P(CompanionIn, TheChoiceShowsEveryTrainWholeAndNoEmptySpaceBelowIt)
{
    QuietSession quiet(at7(std::nullopt));
    CompanionWindow& companion = quiet.session->companion();
    quiet.session->boardMenu().openCompanion().trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&companion));
    TrainChoicePage& choice = companion.choicePage();
    ASSERT_FALSE(companion.showsRide());
    // The window ends where the page's margin below its button ends.
    EXPECT_EQ(choice.height() - 1 - choice.chooseButton().geometry().bottom(),
              choice.layout()->contentsMargins().bottom());
    // Equal heights mean that the page fills the companion from top to bottom, with nothing above
    // or below it.
    EXPECT_EQ(companion.height(), choice.height());
    expectCellsWhole(companion, choice.trainTable(), "trains");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CompanionIn, ::testing::ValuesIn(language::offeredLanguages()),
                         [](const ::testing::TestParamInfo<language::Language>& info) {
                             // Test names have to be unique within the suite, which the language
                             // codes provide.
                             std::string name(language::languageCode(info.param));
                             std::erase(name, '-');  // a test's name has letters and digits only
                             return name;
                         });

// Starts at 7:22, after the 7:10 departure of the Kodama 405. The 4 minutes to its 7:26 arrival at
// Shin-Yokohama take 2 s at 120 times real time.
class CompanionAtHighRate : public Companion {
protected:
    CompanionAtHighRate() : Companion(startingAt("07:22:00", 120)) {}
};

TEST_F(CompanionAtHighRate, ChoosingThereIsTheMenuCommandAndTheLogFollowsNewestFirst)
{
    session().boardMenu().openCompanion().trigger();
    TrainChoicePage& choice = companion().choicePage();
    choice.trainTable().selectRow(0);
    QTest::mouseClick(&choice.chooseButton(), Qt::LeftButton);
    // The click must do what the menu command does: the narrations know the train, the board shows
    // its name and times, and its timer runs.
    ASSERT_EQ(session().narrations().chosen(), journey::TrainId::Kodama405);
    const Board& model = session().form().board();
    EXPECT_EQ(model.label(LabelId::Label20).caption, "こだま405号新大阪行き");
    EXPECT_EQ(model.label(LabelId::Label21).caption, "7:10発---11:20着予定");
    EXPECT_TRUE(model.enabled(TimerId::Timer1));
    EXPECT_TRUE(companion().showsRide());

    // A few minutes at 120 times real time, up to the arrival at Shin-Yokohama.
    QPlainTextEdit& log = companion().ridePage().log();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.toPlainText().contains("新横浜 到着"); }, 10000))
        << log.toPlainText();
    // Brings the page up to date with the session at this moment, since the ride has gone on while
    // the log was awaited.
    companion().refresh();
    // The ride's heading, then what the board said, newest first, wrapped to the window's width.
    const QDate today = QDate::currentDate();
    QStringList expected = {QString("%1-%2-%3　こだま405号新大阪行き　東京から新大阪まで")
                                .arg(today.year())
                                .arg(today.month(), 2, 10, QChar('0'))
                                .arg(today.day(), 2, 10, QChar('0'))};
    const auto& narrations = session().narrations().rides().back().narrations;
    // The expected lines come from the recorded narrations, walked backwards, as their number and
    // times depend on how far the fast clock got.
    for (auto n = narrations.rbegin(); n != narrations.rend(); ++n)
        expected << QString::fromStdString(platform::timeText(n->shown) + " " + n->text);
    EXPECT_EQ(log.toPlainText().split('\n', Qt::SkipEmptyParts), expected);
    EXPECT_GE(expected.size(), 5);
    // The last line is the oldest narration: a ride joined at 7:22 begins by naming the next stop,
    // due at 7:26.
    EXPECT_TRUE(expected.last().endsWith(" 次は 新横浜です。到着予定 7:26")) << expected.last();
    EXPECT_EQ(log.lineWrapMode(), QPlainTextEdit::WidgetWidth);

    EXPECT_EQ(companion().ridePage().timetable().rowCount(), 16);
    EXPECT_EQ(companion().ridePage().timetable().item(1, 0)->text(), QString("新横浜"));
    EXPECT_EQ(companion().ridePage().where().text(), QString("新横浜に停車中"));

    log.selectAll();
    log.copy();
    // The copied text has the same line breaks as the log, so wrapping to the window's width adds
    // none to it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), log.toPlainText());
}

TEST_F(Companion, AlwaysOnTopSetsTheWindowsStateAndLeavesTheBoardAsItWas)
{
    // The window's id and a picture of the board, to compare after the switch.
    // QWidget::setWindowFlags() hides a window and may create it anew, which the checks for
    // visibility and the same id would reveal.
    const WId before = window().winId();
    const QImage board1 = board().grab().toImage();
    QAction& onTop = session().boardMenu().alwaysOnTop();
    EXPECT_FALSE(window().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    onTop.trigger();
    EXPECT_TRUE(onTop.isChecked());
    EXPECT_TRUE(window().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // The companion, made after the switch, keeps on top too, and follows it.
    session().boardMenu().openCompanion().trigger();
    EXPECT_TRUE(companion().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().winId(), before);
    // No label may be left marked for repainting, as the switch concerns the window and not the
    // board's model.
    EXPECT_TRUE(session().form().board().takeDirty().empty());
    EXPECT_EQ(board().grab().toImage(), board1);
    onTop.trigger();
    EXPECT_FALSE(window().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(companion().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window().winId(), before);
}

// The morning train from 7:00 at 600 times real time, its reminders on: the
// departure's at 7:05, the arrival's at Shin-Osaka at 11:15, 25 s later.
class CompanionReminders : public Companion {
protected:
    // Static, as it is called to build the base class's argument, before the fixture itself
    // exists.
    static Options morningTrain()
    {
        Options options = startingAt("07:00:00", 600);
        options.train = MenuId::mnu405;
        return options;
    }
    CompanionReminders() : Companion(morningTrain()) {}
};

// Run alone by reminders_notify_test.sh beside a real notification server,
// which counts what it received; without one the companion must say so, once.
TEST_F(CompanionReminders, ComeByTheProgramsClockOrTheCompanionSaysTheyCannot)
{
    session().boardMenu().openCompanion().trigger();
    ASSERT_TRUE(companion().showsRide());
    RidePage& ride = companion().ridePage();
    EXPECT_EQ(ride.reminderMinutes().value(), 5);
    // Counted from 0, so 15 is the last of the train's 16 stops.
    EXPECT_EQ(ride.reminderStop(), 15u) << "the terminus unless the rider picks another";
    ride.remindMe().setChecked(true);
    // Compares minutes since midnight by the program's clock: 11:17 is 677, so 11:16 (676) is not
    // yet past.
    const auto past = [&](int hour, int minute) {
        const platform::LocalTime now = session().form().localTime();
        return now.hour * 60 + now.minute >= hour * 60 + minute;
    };
    // From 7:00 to 11:17 are 257 minutes, about 26 s at 600 times real time; 90 s leave room for a
    // slow machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return past(11, 17); }, 90000));
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    const bool served = bus != nullptr && bus->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications"));
    const auto* unavailable = companion().findChild<QLabel*>("remindersUnavailable");
    ASSERT_NE(unavailable, nullptr);
    // The notice has to show exactly when no notification service is registered on the session
    // bus, so the test holds on machines with and without one.
    EXPECT_EQ(unavailable->isVisible(), !served);
    if (!served) {
        EXPECT_EQ(unavailable->text(), QString("通知を表示できないため、お知らせは届きません"));
    }
}

class CompanionInEnglish : public Companion {
protected:
    static Options english()
    {
        Options options = startingAt("07:00:00");
        options.language = language::Language::English;
        return options;
    }
    CompanionInEnglish() : Companion(english()) {}
};

// Goes through the menu, the title, the choice and the ride page in English, with the same trains
// and rows as the Japanese tests.
TEST_F(CompanionInEnglish, SpeaksTheLanguageOfTheProgram)
{
    EXPECT_EQ(session().boardMenu().openCompanion().text(), QString("Open the ride companion"));
    EXPECT_EQ(session().boardMenu().alwaysOnTop().text(), QString("Always on top"));
    session().boardMenu().openCompanion().trigger();
    EXPECT_EQ(companion().windowTitle(), QString("Ride companion"));
    QTableWidget& trains = companion().choicePage().trainTable();
    EXPECT_EQ(trains.item(2, 1)->text(), QString("Shin-Osaka → Tokyo"));
    EXPECT_EQ(trains.item(0, 4)->text(), QString("Available"));
    EXPECT_EQ(trains.item(2, 0)->text(), QString("Kodama 414 for Tokyo"));
    trains.selectRow(0);
    QTest::mouseClick(&companion().choicePage().chooseButton(), Qt::LeftButton);
    ASSERT_TRUE(companion().showsRide());
    EXPECT_EQ(companion().ridePage().where().text(), QString("Waiting at Tokyo, departs 7:10"));
    const QString countdown = companion().findChild<QLabel*>("countdown")->text();
    // The same allowance as in the Japanese test: 10 min 0 s, or anything from 9 min 59 s down to
    // 9 min 50 s.
    EXPECT_TRUE(countdown == "Departs in 10 min 0 s" || countdown.startsWith("Departs in 9 min 5")) << countdown;
    EXPECT_EQ(companion().ridePage().timetable().item(15, 0)->text(), QString("Shin-Osaka"));
    // Abbreviated as the board's header abbreviates "Dep".
    EXPECT_EQ(companion().ridePage().timetable().horizontalHeaderItem(1)->text(), QString("Arr"));
    EXPECT_EQ(companion().ridePage().timetable().horizontalHeaderItem(2)->text(), QString("Dep"));
}

}  // namespace
}  // namespace orvenna::desktop
