// Runs the Windows window in this process with its ride companion and checks
// them through the Win32 API: the board's context menu, from the menu key,
// Shift+F10 and a right click, and its companion item; Ctrl+T from either
// window, Escape, and the keyboard in the train list; the companion's texts
// read back in each offered language before and after a choice; always on
// top for both windows; and reminders through the notification area, once
// each, at 600 times real time and at real time. Exit status 0 when all hold.

#include "win32/windows_api.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "companion/ride_position.h"
#include "win32/board_window.h"
#include "win32/wide_text.h"
#include "win32/window_controls.h"
#include "win32_testing.h"

namespace {

using namespace orvenna;
using language::Language;
using test::fail;
using win32::BoardWindow;
using win32::ContextCommand;
using win32::textOf;

// The result is made to be added up: 0 when the condition holds, otherwise what fail returns,
// which callers sum into the failures that wmain compares with 0. A check that does not hold
// therefore does not stop the ones after it.
int check(bool holds, const std::string& what)
{
    if (!holds)
        return fail(what);
    std::printf("ok    %s\n", what.c_str());
    return 0;
}

int checkEqual(const std::string& got, const std::string& expected, const std::string& what)
{
    // Both values are spelled out on a mismatch alone, so the line printed for a success stays as
    // short as the description.
    return check(got == expected, what + (got == expected ? "" : ": \"" + got + "\", not \"" + expected + "\""));
}

// Searching backwards from position 0 can match at the very start and nowhere else, so the rest of
// a long text is not scanned. An empty start matches every text.
bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// Dispatches the window's messages, keys through the window's own handling
// first, until `done` holds or `seconds` have passed; whether it held.
bool pumpUntil(BoardWindow& window, const std::function<bool()>& done, int seconds = 10)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    MSG message;
    // The condition is looked at before the clock and before any message is taken, so one that
    // already holds returns true without dispatching anything.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // With no window named, this takes messages for both windows of the thread and for timers
        // that belong to no window, which readPopUp depends on. The queue is emptied before the
        // condition is looked at again, so it sees the state after all waiting messages have been
        // handled.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // A key the window has taken as its own must not be dispatched as well, or the focused
            // control would get it a second time.
            if (window.translateKey(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Sleeps until input arrives, but for 20 ms at most, so conditions that depend on the
        // clock alone are looked at again without a busy loop.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return true;
}

// Presses the keys together, as a rider does, and lets them go.
void press(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        down.ki.wVk = key;
        inputs.push_back(down);
    }
    // Keys are let go in reverse order, so a modifier is held for as long as its key: VK_SHIFT,
    // VK_F10 gives Shift down, F10 down, F10 up, Shift up.
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        INPUT up{};
        up.type = INPUT_KEYBOARD;
        up.ki.wVk = *key;
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(up);
    }
    // One call puts the whole sequence into the input stream with no other input in between. It
    // goes to whichever window has the foreground and takes effect when messages are pumped, so
    // callers bring a window forward first and wait for the result afterwards.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Sends what a menu choice would send, with high word and lParam 0, without opening the menu.
// SendMessageW returns after the window has handled it, so callers can look at the result without
// pumping.
void context(HWND board, ContextCommand command)
{
    SendMessageW(board, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(command), 0), 0);
}

std::vector<std::string> rowOf(const win32::ListView& list, int row, int columns)
{
    std::vector<std::string> texts;
    for (int column = 0; column < columns; ++column)
        texts.push_back(list.text(row, column));
    return texts;
}

std::vector<std::string> headingsOf(const win32::ListView& list, int columns)
{
    std::vector<std::string> texts;
    for (int column = 0; column < columns; ++column)
        texts.push_back(list.heading(column));
    return texts;
}

// The texts {"7:10", "11:20"} become "7:10 | 11:20". Comparing a row or a set of headings as one
// string lets a mismatch print the whole of it.
std::string joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& text : texts)
        all += (all.empty() ? "" : " | ") + text;
    return all;
}

int checkTexts(const std::vector<std::string>& got, const std::vector<std::string>& expected, const std::string& what)
{
    return checkEqual(joined(got), joined(expected), what);
}

// What the companion shows in each language, written out by hand from the
// catalogues: at 07:00 before a choice, then with the Kodama 405 chosen.
struct Expected {
    // The key by which wmain finds the entry for an offered language.
    Language language;
    std::string title;
    std::string menuItem;
    std::string chooseTrain;
    std::vector<std::string> trainColumns;
    std::vector<std::string> firstTrain;
    std::string nextDeparture;  // its start: the wait goes on counting
    std::string rideThisTrain;
    std::string train;
    std::string where;
    std::string countdown;  // its start
    std::string remindMe;
    std::string reminderStation;
    std::vector<std::string> stopColumns;
    std::vector<std::string> secondStop;
    std::string logHeading;
    std::string rideHeading;  // after the date
};

// The Japanese entry has to stay first: checkLanguageSwitch and checkKeys take it as kExpected[0].
// The column lists have five texts for the trains and three for the stops, matching the column
// counts that checkTexts reads.
const Expected kExpected[] = {
    {Language::Japanese,
     "乗車案内",
     "乗車案内を開く\tCtrl+T",
     "列車を選んでください",
     {"列車", "区間", "発車", "終着", "本日"},
     {"こだま405号新大阪行き", "東京 → 新大阪", "7:10", "11:20", "乗車できます"},
     "次に発車するのは こだま405号新大阪行き　東京 7:10発　あと ",
     "この列車に乗る",
     "こだま405号新大阪行き",
     "東京で発車待ち　7:10発",
     "発車まで ",
     "発車と到着の前に知らせる",
     "到着を知らせる駅：新大阪（時刻表で選べます）",
     {"駅", "着", "発"},
     {"新横浜", "7:26", "7:27"},
     "案内の記録（新しい順、今回と前回の乗車）",
     "　こだま405号新大阪行き　東京から新大阪まで"},
    {Language::English,
     "Ride companion",
     "Open the ride companion\tCtrl+T",
     "Choose a train",
     {"Train", "From – to", "Departs", "Arrives", "Today"},
     {"Kodama 405 for Shin-Osaka", "Tokyo → Shin-Osaka", "7:10", "11:20", "Available"},
     "Next departure: Kodama 405 for Shin-Osaka, from Tokyo at 7:10 (in ",
     "Ride this train",
     "Kodama 405 for Shin-Osaka",
     "Waiting at Tokyo, departs 7:10",
     "Departs in ",
     "Remind me before departure and arrival",
     "Arrival reminder for Shin-Osaka (pick a station in the timetable)",
     {"Station", "Arr", "Dep"},
     {"Shin-Yokohama", "7:26", "7:27"},
     "Announcements (newest first; this ride and the one before)",
     " · Kodama 405 for Shin-Osaka, Tokyo → Shin-Osaka"},
    {Language::Korean,
     "승차 안내",
     "승차 안내 열기\tCtrl+T",
     "열차를 선택하세요",
     {"열차", "구간", "출발", "종착", "오늘"},
     {"고다마 405호 신오사카행", "도쿄 → 신오사카", "7:10", "11:20", "승차 가능"},
     "다음 출발 열차: 고다마 405호 신오사카행, 도쿄 7:10 출발, ",
     "이 열차 타기",
     "고다마 405호 신오사카행",
     "도쿄역에서 출발 대기 중, 7:10 출발",
     "출발까지 ",
     "출발과 도착 전에 알리기",
     "도착 알림 역: 신오사카 (시간표에서 고를 수 있습니다)",
     {"역", "도착", "출발"},
     {"신요코하마", "7:26", "7:27"},
     "안내 기록(최신순, 이번 승차와 지난번 승차)",
     " · 고다마 405호 신오사카행 · 도쿄에서 신오사카까지"},
    {Language::ChineseSimplified,
     "乘车指南",
     "打开乘车指南\tCtrl+T",
     "请选择列车",
     {"列车", "区间", "发车", "终到", "今日"},
     {"开往新大阪的回声405号", "东京 → 新大阪", "7:10", "11:20", "可乘坐"},
     "下一班是开往新大阪的回声405号，7:10从东京发车，还有",
     "乘坐此列车",
     "开往新大阪的回声405号",
     "在东京等待发车，7:10开出",
     "距发车还有",
     "在发车和到达前提醒",
     "到达提醒车站：新大阪（可在时刻表中选择）",
     {"车站", "到达", "出发"},
     {"新横滨", "7:26", "7:27"},
     "播报记录（从新到旧，本次与上次乘车）",
     "　开往新大阪的回声405号　东京至新大阪"},
    {Language::ChineseTraditional,
     "乘車指南",
     "開啟乘車指南\tCtrl+T",
     "請選擇列車",
     {"列車", "區間", "發車", "抵達", "今日"},
     {"開往新大阪的回聲405號", "東京 → 新大阪", "7:10", "11:20", "可搭乘"},
     "下一班是開往新大阪的回聲405號，7:10從東京發車，還有",
     "搭乘此列車",
     "開往新大阪的回聲405號",
     "在東京等待發車，7:10開出",
     "距發車還有",
     "在發車和抵達前提醒",
     "抵達提醒車站：新大阪（可在時刻表中選擇）",
     {"車站", "到達", "出發"},
     {"新橫濱", "7:26", "7:27"},
     "廣播紀錄（由新到舊，本次與上次搭乘）",
     "　開往新大阪的回聲405號　東京至新大阪"},
};

// The computer's local date, with a four-digit year and two digits each for month and day. It is
// compared with the log's heading, whose date is not taken from the start time given to at().
std::string todayText()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    char text[16];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
    return text;
}

// Options for a window whose clock starts at the given time of day. The rate is how many seconds
// pass on that clock in a real one: at 600, a real second is ten minutes.
win32::Options at(int hour, int minute, int second, Language language = Language::Japanese, int rate = 1)
{
    win32::Options options;
    options.clockStart = platform::LocalTime{hour, minute, second, 0};
    options.language = language;
    options.rate = rate;
    return options;
}

// The companion's texts in one language, before and after choosing the
// Kodama 405 with its button.
int checkTexts(const Expected& e)
{
    int failures = 0;
    // Ten minutes before the Kodama 405 leaves at 7:10, so that train is the next departure and
    // stands in the first row. The choice view has to be read in full before the click below,
    // which replaces it with the ride.
    BoardWindow window(at(7, 0, 0, e.language));
    window.open();
    HWND board = window.handle();
    context(board, ContextCommand::OpenCompanion);
    const win32::CompanionWindow& companion = window.companion();
    const std::string in = " (" + std::string(language::row(e.language).code) + ")";
    failures += check(companion.isOpen() && !companion.showsRide(), "the menu's item opens the companion" + in);
    failures += checkEqual(test::windowText(companion.handle()), e.title, "the companion's title" + in);
    const win32::TrainChoiceView& choice = companion.choice();
    failures += checkEqual(textOf(choice.heading()), e.chooseTrain, "the choice's heading" + in);
    failures += checkTexts(headingsOf(choice.trains(), 5), e.trainColumns, "the train list's columns" + in);
    failures += check(choice.trains().rowCount() == 5, "five trains, no blank row" + in);
    failures += checkTexts(rowOf(choice.trains(), 0, 5), e.firstTrain, "the first train's row" + in);
    // The start alone is compared, because the remaining wait after it changes while the check
    // runs. The full text goes into the message for whoever reads the output.
    failures += check(startsWith(textOf(choice.nextDeparture()), e.nextDeparture),
                      "the next departure: \"" + textOf(choice.nextDeparture()) + "\"" + in);
    failures += checkEqual(textOf(choice.chooseButton()), e.rideThisTrain, "the choice's button" + in);
    // The click below picks no row itself, so it chooses the Kodama 405 because row 0 is already
    // selected here.
    failures += check(choice.trains().selectedRow() == 0 && IsWindowEnabled(choice.chooseButton()),
                      "the next train to leave is selected, ready to be chosen" + in);

    SendMessageW(choice.chooseButton(), BM_CLICK, 0, 0);
    // The chosen train is looked at once the companion shows the ride. If that does not happen
    // within ten seconds, the check fails without asking.
    failures += check(pumpUntil(window, [&] { return companion.showsRide(); }) &&
                          window.narrations().chosen() == journey::TrainId::Kodama405,
                      "the button chooses the train on the board" + in);
    const win32::RideView& ride = companion.ride();
    failures += checkEqual(textOf(ride.train()), e.train, "the train's name" + in);
    failures += checkEqual(textOf(ride.where()), e.where, "where the train is" + in);
    failures += check(startsWith(textOf(ride.countdown()), e.countdown),
                      "the countdown to the departure: \"" + textOf(ride.countdown()) + "\"" + in);
    failures += checkEqual(textOf(ride.remindMe()), e.remindMe, "the reminders' switch" + in);
    failures += checkEqual(textOf(ride.reminderStation()), e.reminderStation, "the reminders' station" + in);
    failures += checkTexts(headingsOf(ride.timetable(), 3), e.stopColumns, "the timetable's columns" + in);
    failures += check(ride.timetable().rowCount() == 16, "sixteen stops in the timetable" + in);
    // Rows count from 0, so row 1 is Shin-Yokohama, the first stop after Tokyo and the first with
    // both an arrival and a departure time.
    failures += checkTexts(rowOf(ride.timetable(), 1, 3), e.secondStop, "the timetable's second stop" + in);
    failures += checkEqual(textOf(ride.logHeading()), e.logHeading, "the log's heading" + in);
    const std::string log = textOf(ride.log());
    // Lines in an edit control end in "\r\n", so cutting at the first '\r' leaves the heading.
    // With a single line nothing is found and the whole text is kept.
    const std::string heading = log.substr(0, log.find('\r'));
    failures += checkEqual(heading, todayText() + e.rideHeading, "the log's first line, the ride's heading" + in);
    const auto style = static_cast<DWORD>(GetWindowLongW(ride.log(), GWL_STYLE));
    // A multiline edit control wraps its lines when it has neither ES_AUTOHSCROLL nor WS_HSCROLL,
    // so both must be absent, while both bits of the first mask must be set.
    failures += check((style & (ES_MULTILINE | ES_READONLY)) == (ES_MULTILINE | ES_READONLY) &&
                          (style & (ES_AUTOHSCROLL | WS_HSCROLL)) == 0,
                      "the log is read-only and its lines wrap" + in);
    return failures;
}

// A language switch on the board turns the open companion's texts too.
int checkLanguageSwitch()
{
    // Starts in English, so Japanese texts found below can have come from the switch alone. The
    // title, a button and a list cell are sampled, because each holds its text in a different way.
    BoardWindow window(at(7, 0, 0, Language::English));
    window.open();
    context(window.handle(), ContextCommand::OpenCompanion);
    context(window.handle(), win32::languageCommand(Language::Japanese));
    const win32::CompanionWindow& companion = window.companion();
    const Expected& ja = kExpected[0];
    return check(companion.isOpen() && test::windowText(companion.handle()) == ja.title &&
                     textOf(companion.choice().chooseButton()) == ja.rideThisTrain &&
                     companion.choice().trains().text(0, 0) == ja.firstTrain[0],
                 "after the board's switch to Japanese the open companion is in Japanese");
}

// The context menu as it came up, read in its own loop; then the first item,
// the companion's, chosen from the keyboard.
std::vector<std::string> menuSeen;
// Set by popUp before the menu opens: true makes readPopUp choose the first item, false makes it
// close the menu. It and menuSeen are globals because a timer callback has no parameter for data
// of its own.
bool chooseFirst = false;

// A pop-up menu runs its own message loop inside the dispatch that opened it, so pumpUntil cannot
// go on until the menu closes. That loop still dispatches timer messages, which is how this gets
// to run while the menu is up.
void CALLBACK readPopUp(HWND, UINT, UINT_PTR timer, DWORD)
{
    // "#32768" is the window class Windows uses for menus. While no such window is visible the
    // timer is left running, and the next tick tries again.
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (menu == nullptr || !IsWindowVisible(menu))
        return;
    // Stopped as soon as the menu is found, so it is read and answered once. The id comes from the
    // parameter, since a timer without a window gets its id from Windows.
    KillTimer(nullptr, timer);
    HMENU items = reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0));
    menuSeen.clear();
    for (int i = 0; i < GetMenuItemCount(items); ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 255;
        GetMenuItemInfoW(items, static_cast<UINT>(i), TRUE, &info);
        // An item's text keeps its tab and shortcut, as in "乗車案内を開く\tCtrl+T", and a separator is
        // noted as "-", so the list shows the order and grouping as well as the words.
        menuSeen.push_back((info.fType & MFT_SEPARATOR) ? "-" : win32::narrow(text));
    }
    // Down moves the highlight to the first item and Enter chooses it. The keys are merely queued
    // here and are read by the menu's loop after this callback returns.
    if (chooseFirst)
        press({VK_DOWN}), press({VK_RETURN});
    else
        EndMenu();
}

// Opens the context menu by `open` and reads it; whether it came up.
bool popUp(BoardWindow& window, const std::function<void()>& open, bool choose)
{
    // Emptied first, so that a filled list means the menu came up this time and not in an earlier
    // call.
    menuSeen.clear();
    chooseFirst = choose;
    // Started before open(), which may do no more than queue keys or a click. The menu then
    // appears inside pumpUntil, and by the time that returns the menu has closed again.
    SetTimer(nullptr, 0, 50, readPopUp);
    open();
    return pumpUntil(window, [] { return !menuSeen.empty(); }, 10);
}

int checkKeys(const std::filesystem::path& folder)
{
    int failures = 0;
    const std::filesystem::path file = folder / "settings.ini";
    {
        // The block ends this window's life before the settings file is read back below, so what
        // is found there was left by a finished run. The steps inside build on each other: each
        // one starts from the focus, selection and open windows that the one before left.
        BoardWindow window(at(7, 0, 0), settings::SettingsStore(file, [](std::string_view) {}));
        window.open();
        HWND board = window.handle();
        const win32::CompanionWindow& companion = window.companion();
        // Sent keys reach the foreground window, so the board has to be in front before the first
        // press. The wait for it is bounded at five seconds, and the checks go on either way.
        SetForegroundWindow(board);
        pumpUntil(window, [&] { return GetForegroundWindow() == board; }, 5);

        const Expected& ja = kExpected[0];
        const bool shown = popUp(window, [] { press({VK_APPS}); }, false);
        failures += check(shown && menuSeen == std::vector<std::string>{ja.menuItem, "常に手前に表示", "言語",
                                                                        "元の色に戻す", "-", "使い方", "Orvenna について"},
                          "the menu key opens the board's context menu: " + joined(menuSeen));
        failures += check(popUp(window, [] { press({VK_SHIFT, VK_F10}); }, true) &&
                              pumpUntil(window, [&] { return companion.isOpen(); }),
                          "Shift+F10 opens it too, and its first item the companion");
        failures += check(GetFocus() == companion.choice().firstControl(), "the train list has the keyboard");
        // Row 0 is selected when the list opens, so one Down has to end on row 1, the Kodama 413
        // that Enter chooses further down.
        press({VK_DOWN});
        failures += check(pumpUntil(window, [&] { return companion.choice().trains().selectedRow() == 1; }) &&
                              IsWindowEnabled(companion.choice().chooseButton()),
                          "Down selects the next train, and the button stays on");
        press({VK_TAB});
        failures += check(pumpUntil(window, [&] { return GetFocus() == companion.choice().chooseButton(); }),
                          "Tab goes on to the button");
        // Goes back from the button to the list, so that Enter is tried in the list itself. The
        // two presses need no wait between them, because queued input is handled in order.
        press({VK_SHIFT, VK_TAB});
        press({VK_RETURN});
        failures += check(pumpUntil(window, [&] { return companion.showsRide(); }) &&
                              window.narrations().chosen() == journey::TrainId::Kodama413,
                          "Enter in the list rides the selected train, the Kodama 413");
        // One click has to turn the reminders on, so they must be off with the new settings file.
        // Nothing is pumped before the settings are read: the click and the new text have to be
        // stored while they are being handled.
        SendMessageW(companion.ride().remindMe(), BM_CLICK, 0, 0);
        SetWindowTextW(companion.ride().minutes(), L"12");
        const settings::Settings& now = window.settings().settings();
        failures += check(now.reminders == true && now.reminderMinutes == 12,
                          "reminders turned on for 12 minutes ahead are kept for the next run");
        press({VK_ESCAPE});
        failures += check(pumpUntil(window, [&] { return !companion.isOpen(); }), "Escape closes the companion");
        failures += check(!window.settings().settings().on(settings::Switch::CompanionOpen),
                          "closed, it is kept closed for the next run");

        SetForegroundWindow(board);
        // Puts the focus on a control inside the board, so Ctrl+T arrives there and not at the
        // board window itself, and works through the key handling that pumpUntil calls before
        // dispatching.
        SetFocus(GetDlgItem(board, 100));
        press({VK_CONTROL, 'T'});
        failures += check(pumpUntil(window, [&] { return companion.isOpen(); }), "Ctrl+T on the board opens it");
        failures += check(window.settings().settings().on(settings::Switch::CompanionOpen),
                          "open, it is kept open for the next run");
        // No window is brought forward first: the companion must have taken the keyboard when it
        // opened for this to test the shortcut from its side.
        press({VK_CONTROL, 'T'});
        failures += check(pumpUntil(window, [&] { return !companion.isOpen(); }), "Ctrl+T in the companion closes it");

        RECT frame;
        GetWindowRect(board, &frame);
        SetForegroundWindow(board);
        failures += check(popUp(
                              window,
                              [&] {
                                  // The button events carry no position and happen where the
                                  // cursor is, so the cursor is moved first, to 20 pixels below
                                  // the middle of the board.
                                  SetCursorPos((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2 + 20);
                                  INPUT click[2]{};
                                  click[0].type = click[1].type = INPUT_MOUSE;
                                  click[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
                                  click[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
                                  SendInput(2, click, sizeof(INPUT));
                              },
                              true) &&
                              pumpUntil(window, [&] { return companion.isOpen(); }),
                          "a right click on the board opens the menu, and its first item the companion");
        // Another window brought to the top stays below both while they keep on top.
        HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, frame.left, frame.top, 200, 100,
                                     nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        // Walks the top-level windows from the top of the stacking order down. Whichever of the
        // two is met first is the higher one, and a window that is not met counts as not above.
        const auto above = [other](HWND window) {
            for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
                if (w == window)
                    return true;
                if (w == other)
                    return false;
            }
            return false;
        };
        const auto topmost = [](HWND w) { return (GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
        context(board, ContextCommand::AlwaysOnTop);
        // HWND_TOP raises a window to the top of the ordinary ones, which is still below every
        // topmost window. The flags leave its position and size alone.
        SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        failures += check(topmost(board) && topmost(companion.handle()) && above(board) && above(companion.handle()),
                          "always on top keeps both windows on top");
        // The same command switches the setting off again. The other window is raised once more
        // afterwards, so both windows have to end up below it.
        context(board, ContextCommand::AlwaysOnTop);
        SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        failures += check(!topmost(board) && !topmost(companion.handle()) && !above(board) && !above(companion.handle()),
                          "and back among the others");
        DestroyWindow(other);
    }
    // A fresh store reads the file again. The right click above was the last thing to open the
    // companion and nothing closed it since, so it must be recorded as open.
    settings::SettingsStore kept(file, [](std::string_view) {});
    failures += check(kept.settings().on(settings::Switch::CompanionOpen), "the next run opens the companion");
    {
        BoardWindow window(at(7, 0, 0), settings::SettingsStore(file, [](std::string_view) {}));
        window.open();
        // No command is sent to this window: the open companion and the 12 minutes can have come
        // from the settings file alone.
        failures += check(window.companion().isOpen() && window.companion().ride().remindersOn() &&
                              window.companion().ride().reminderMinutes() == 12,
                          "and it does, with the reminders as they were left");
    }
    return failures;
}

// The Kodama 405 chosen at the start, its reminders on in the settings.
struct ReminderRun {
    // withTrain and store are static because they run while the window is still being constructed
    // from their results. The window opens in the constructor body, so each run begins with the
    // ride already under way.
    explicit ReminderRun(win32::Options options) : window(withTrain(std::move(options)), store()) { window.open(); }
    static win32::Options withTrain(win32::Options options)
    {
        options.train = MenuId::mnu405;
        return options;
    }
    static settings::SettingsStore store()
    {
        settings::SettingsStore kept;
        kept.change([](settings::Settings& s) { s.reminders = true; });
        return kept;
    }
    // Whether the window's own clock, not the computer's, has reached the given time. For 7:05:05
    // the limit is (7 * 60 + 5) * 60 + 5 = 25505 seconds into the day.
    bool pastMinute(int hour, int minute, int second = 0) const
    {
        const platform::LocalTime now = window.form().localTime();
        return companion::secondOfDay(now) >= (hour * 60 + minute) * 60 + second;
    }
    const win32::TrayNotifier& notifier() const { return window.companion().notifier(); }
    BoardWindow window;
};

int checkRemindersAtRate600()
{
    int failures = 0;
    // From 7:04:30 at this rate, 7:10 comes after 0.55 real seconds, 7:26 after 2.15 and 7:30
    // after 2.55, so the 30-second limits below are reached only if the clock stalls.
    ReminderRun run(at(7, 4, 30, Language::Japanese, 600));
    const win32::CompanionWindow& companion = run.window.companion();
    failures += check(IsWindowVisible(companion.ride().remindersUnavailable()) == FALSE &&
                          textOf(companion.ride().remindersUnavailable()).empty(),
                      "the notification area took the icon");
    // The arrival's reminder for Shin-Yokohama, picked in the timetable.
    context(run.window.handle(), ContextCommand::OpenCompanion);
    // Selects the row through the list view's own message, which notifies the companion as a pick
    // by hand would, before the call returns.
    ListView_SetItemState(companion.ride().timetable().handle(), 1, LVIS_SELECTED | LVIS_FOCUSED,
                          LVIS_SELECTED | LVIS_FOCUSED);
    failures += check(companion.ride().reminderStop() == 1, "Shin-Yokohama picked for the arrival's reminder");
    const auto balloons = [&] {
        return " (" + std::to_string(run.notifier().balloonsShown()) + " balloons, the last \"" +
               run.notifier().lastText() + "\")";
    };
    // Each waited for up to the moment it is for, looked at every tenth of a
    // second, a minute of the ride's at this rate.
    bool came = pumpUntil(run.window, [&] { return run.notifier().balloonsShown() >= 1 || run.pastMinute(7, 10); }, 30);
    // The wait also ends when 7:10 passes, so its result alone does not show that a balloon came.
    // The count does, and it must be exactly one.
    failures += check(came && run.notifier().balloonsShown() == 1 && run.notifier().lastTitle() == "こだま405号新大阪行き" &&
                          startsWith(run.notifier().lastText(), "東京 7:10発　発車まで "),
                      "the departure's reminder came once" + balloons());
    came = pumpUntil(run.window, [&] { return run.notifier().balloonsShown() >= 2 || run.pastMinute(7, 26); }, 30);
    failures += check(came && run.notifier().balloonsShown() == 2 &&
                          startsWith(run.notifier().lastText(), "新横浜 7:26着　到着まで "),
                      "the arrival's reminder came once" + balloons());
    // This wait has no early end, so a repeated reminder has until 7:30 to show up and raise the
    // count above two.
    came = pumpUntil(run.window, [&] { return run.pastMinute(7, 30); }, 30);
    failures += check(came && run.notifier().balloonsShown() == 2, "and no other came by 7:30" + balloons());
    return failures;
}

int checkRemindersAtRate1()
{
    // Two seconds before 7:05:00, the moment five minutes ahead of the 7:10 departure.
    ReminderRun run(at(7, 4, 58));
    const bool came =
        pumpUntil(run.window, [&] { return run.notifier().balloonsShown() >= 1 || run.pastMinute(7, 5, 5); }, 30);
    // The text is taken as soon as the first wait ends. Pumping then goes on to 7:05:05, so a
    // second balloon in those seconds would be counted.
    const std::string last = run.notifier().lastText();
    const bool once = pumpUntil(run.window, [&] { return run.pastMinute(7, 5, 5); }, 30) &&
                      run.notifier().balloonsShown() == 1;
    // The exact "5分0秒" ties the balloon to the second in which 300 remain; one a second late would
    // not match.
    return check(came && once && last == "東京 7:10発　発車まで 5分0秒",
                 "at real time the departure's reminder came once, five minutes ahead: \"" + last + "\"");
}

}  // namespace

int wmain()
{
    // The process id keeps runs at the same time out of each other's settings file.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orvenna-companion-check-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder);
    int failures = checkKeys(folder);
    // The list comes from the program and not from kExpected, so a language offered without an
    // entry there is reported as a failure and not passed over.
    for (const Language language : language::offeredLanguages()) {
        const auto e = std::find_if(std::begin(kExpected), std::end(kExpected),
                                    [language](const Expected& x) { return x.language == language; });
        failures += e != std::end(kExpected) ? checkTexts(*e)
                                             : fail("no texts written out for the companion in " +
                                                    std::string(language::row(language).code));
    }
    failures += checkLanguageSwitch();
    failures += checkRemindersAtRate600();
    failures += checkRemindersAtRate1();
    // By now the windows and stores that used the folder are gone, since each lived inside
    // checkKeys.
    std::filesystem::remove_all(folder);
    return failures == 0 ? 0 : 1;
}
