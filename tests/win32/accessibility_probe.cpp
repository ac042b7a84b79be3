// Reads a running orvenna.exe as a screen reader does, from another process
// through MSAA: `read ja|en` checks the board's texts and the push buttons
// after `--train 405`; `events` waits for the status board to announce new
// narrations with EVENT_OBJECT_NAMECHANGE. Exit status 0 when all hold.

#include "win32/windows_api.h"

#include <oleacc.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "win32/button_names.h"
#include "win32/long_variant.h"
#include "win32/wide_text.h"
#include "win32_testing.h"

namespace {

using orvenna::test::fail;
using orvenna::win32::longVariant;
using orvenna::win32::narrow;

// Written out by hand: what the board says in each language.
struct Expected {
    std::string language;
    std::string train, times, timeWord;
    std::vector<std::string> stations;  // from Tokyo
    std::string marker;                 // between 07:40 and 07:45 the train runs on to Odawara (due 7:50)
    std::vector<std::string> buttons;   // names in tab order
};
const Expected kExpected[] = {
    {"ja",
     "こだま405号新大阪行き",
     "7:10発---11:20着予定",
     "時間",
     {"東京", "新横浜", "小田原", "熱海", "三島", "新富士", "静岡", "掛川", "浜松", "豊橋", "三河安城", "名古屋",
      "岐阜羽島", "米原", "京都", "新大阪"},
     "列車：新横浜と小田原の間",
     {"終了", "クリックして選択", "春の景色", "いつもの景色", "秋の景色"}},
    {"en",
     "Kodama 405 Shin-Osaka",
     "Dep 7:10 – Due 11:20",
     "Time",
     {"Tokyo", "Shin-Yokohama", "Odawara", "Atami", "Mishima", "Shin-Fuji", "Shizuoka", "Kakegawa", "Hamamatsu",
      "Toyohashi", "Mikawa-Anjo", "Nagoya", "Gifu-Hashima", "Maibara", "Kyoto", "Shin-Osaka"},
     "Train: between Shin-Yokohama and Odawara",
     {"Quit", "Choose a train", "Spring view", "Usual view", "Autumn view"}},
};

// The board's children: header (2), clock (2), status board, 16 stations,
// gauge (10), the marker, then the 5 buttons.
constexpr long kClock = 4;
constexpr long kStatusBoard = 5;
constexpr long kFirstStation = 6;
constexpr long kMarker = 32;
constexpr long kFirstButton = 33;
constexpr long kChildren = 37;

HWND boardWindow()
{
    return orvenna::test::waitFor([] {
        HWND window = FindWindowW(L"OrvennaBoard", nullptr);
        return window != nullptr && IsWindowVisible(window) ? window : nullptr;
    }, 30);
}

std::string nameOf(IAccessible* object, long id)
{
    BSTR name = nullptr;
    if (object->get_accName(longVariant(id), &name) != S_OK || name == nullptr)
        return {};
    std::string text = narrow(std::wstring(name, SysStringLen(name)));
    SysFreeString(name);
    return text;
}

// A child's role or state, or -1 where the object gives none.
long numberOf(IAccessible* object, long id, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*))
{
    VARIANT number;
    VariantInit(&number);
    if ((object->*get)(longVariant(id), &number) != S_OK || number.vt != VT_I4)
        return -1;
    return number.lVal;
}

long roleOf(IAccessible* object, long id) { return numberOf(object, id, &IAccessible::get_accRole); }
long stateOf(IAccessible* object, long id) { return numberOf(object, id, &IAccessible::get_accState); }

// --- what this system's oleacc can do -----------------------------------------

// Wine 8's oleacc has no proxy for the button class (a button reads as a plain
// client area) and takes annotations without keeping them: a scratch button of
// this process shows whether the buttons' roles and given names can be read here.
struct Platform {
    bool buttonRoles = false;
    bool annotations = false;
};

Platform platformSupport()
{
    Platform can;
    HWND scratch = CreateWindowExW(0, L"BUTTON", L"", WS_POPUP | BS_PUSHBUTTON, 0, 0, 10, 10, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    IAccPropServices* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(orvenna::win32::kAccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
        services->SetHwndPropStr(scratch, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, L"named");
        IAccessible* button = nullptr;
        if (SUCCEEDED(AccessibleObjectFromWindow(scratch, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                 reinterpret_cast<void**>(&button)))) {
            can.annotations = nameOf(button, CHILDID_SELF) == "named";
            can.buttonRoles = roleOf(button, CHILDID_SELF) == ROLE_SYSTEM_PUSHBUTTON;
            button->Release();
        }
        MSAAPROPID name = PROPID_ACC_NAME;
        services->ClearHwndProps(scratch, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
        services->Release();
    }
    DestroyWindow(scratch);
    if (!can.annotations)
        std::printf("not checked here: the names given to the buttons without a caption (annotations not kept)\n");
    if (!can.buttonRoles)
        std::printf("not checked here: the buttons' role (no button proxy in this oleacc)\n");
    return can;
}

int checkText(IAccessible* board, long id, const std::string& expected, const char* what)
{
    const std::string name = nameOf(board, id);
    std::printf("child %ld  %s\n", id, name.c_str());
    int failures = 0;
    if (name != expected)
        failures += fail(std::string(what) + ": '" + name + "', expected '" + expected + "'");
    if (roleOf(board, id) != ROLE_SYSTEM_STATICTEXT)
        failures += fail(std::string(what) + " is not a static text");
    if (stateOf(board, id) & STATE_SYSTEM_INVISIBLE)
        failures += fail(std::string(what) + " is invisible");
    return failures;
}

// Where a screen reader's pointer finds a text: its place lies in the board's
// client area, and its middle hit-tests to it, in screen coordinates.
int checkPlace(IAccessible* board, HWND window, long id)
{
    long left = 0, top = 0, width = 0, height = 0;
    if (board->accLocation(&left, &top, &width, &height, longVariant(id)) != S_OK || width <= 0 || height <= 0)
        return fail("child " + std::to_string(id) + " has no place");
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    if (left < client.left || top < client.top || left + width > client.right || top + height > client.bottom)
        return fail("child " + std::to_string(id) + " lies outside the board");
    VARIANT hit;
    VariantInit(&hit);
    if (board->accHitTest(left + width / 2, top + height / 2, &hit) != S_OK || hit.vt != VT_I4 || hit.lVal != id) {
        VariantClear(&hit);
        return fail("the middle of child " + std::to_string(id) + " hit-tests elsewhere");
    }
    return 0;
}

int readBoard(IAccessible* board, HWND window, const Expected& e, const Platform& can)
{
    // The marker takes its place on the route map within the first seconds.
    for (int i = 0; i < 100 && nameOf(board, 4) < "07:40:03"; ++i)
        Sleep(100);
    int failures = 0;
    long count = 0;
    board->get_accChildCount(&count);
    if (count != kChildren)
        failures += fail("children: " + std::to_string(count));
    if (roleOf(board, CHILDID_SELF) != ROLE_SYSTEM_CLIENT)
        failures += fail("the board is not a client area");
    failures += checkText(board, 1, e.train, "header, train");
    failures += checkText(board, 2, e.times, "header, times");
    failures += checkText(board, 3, e.timeWord, "clock, its word");
    const std::string clock = nameOf(board, 4);
    std::printf("child 4  %s\n", clock.c_str());
    if (!std::regex_match(clock, std::regex("07:4[0-9]:[0-5][0-9]")))
        failures += fail("clock: '" + clock + "'");
    for (std::size_t i = 0; i < e.stations.size(); ++i)
        failures += checkText(board, kFirstStation + static_cast<long>(i), e.stations[i], "station");
    failures += checkText(board, kMarker, e.marker, "marker");

    for (long id : {1L, 4L, kStatusBoard, kFirstStation, kMarker})
        failures += checkPlace(board, window, id);

    for (std::size_t i = 0; i < e.buttons.size(); ++i) {
        const long id = kFirstButton + static_cast<long>(i);
        IDispatch* dispatch = nullptr;
        IAccessible* button = nullptr;
        if (board->get_accChild(longVariant(id), &dispatch) != S_OK || dispatch == nullptr ||
            FAILED(dispatch->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&button)))) {
            failures += fail("button child " + std::to_string(id) + " is no object");
        } else {
            const std::string name = nameOf(button, CHILDID_SELF);
            std::printf("child %ld  %s\n", id, name.c_str());
            // A button with a caption is named by it; one without by its annotation.
            HWND handle = nullptr;
            if (FAILED(WindowFromAccessibleObject(button, &handle)) || handle == nullptr)
                failures += fail("button child " + std::to_string(id) + " has no window");
            const bool annotated = orvenna::test::windowText(handle).empty();
            if (name != e.buttons[i] && (!annotated || can.annotations))
                failures += fail("button name: '" + name + "', expected '" + e.buttons[i] + "'");
            if (can.buttonRoles && roleOf(button, CHILDID_SELF) != ROLE_SYSTEM_PUSHBUTTON)
                failures += fail("button child " + std::to_string(id) + " is not a push button");
            button->Release();
        }
        if (dispatch != nullptr)
            dispatch->Release();
    }
    return failures;
}

// --- events ------------------------------------------------------------------

HWND eventWindow = nullptr;
std::vector<std::string> narrations;  // as read on each announcement of the status board
int clockTicksTold = 0;

void CALLBACK onEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG childId, DWORD, DWORD)
{
    if (event != EVENT_OBJECT_NAMECHANGE || window != eventWindow || object != OBJID_CLIENT)
        return;
    if (childId == kClock)
        ++clockTicksTold;
    if (childId != kStatusBoard)
        return;
    IAccessible* source = nullptr;
    VARIANT which;
    VariantInit(&which);
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(childId), &source,
                                         &which)))
        return;
    narrations.push_back(nameOf(source, which.lVal));
    source->Release();
}

// Whether this system's UI Automation can raise the notification that the
// window raises with each narration besides the name change.
void reportNotifications()
{
    HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
    const bool notifies = automation != nullptr && GetProcAddress(automation, "UiaRaiseNotificationEvent") != nullptr;
    if (!notifies)
        std::printf("not checked here: the UI Automation notification of each narration "
                    "(no UiaRaiseNotificationEvent in this uiautomationcore)\n");
    if (automation != nullptr)
        FreeLibrary(automation);
}

// Two announcements of the status board, each read as a new text of its own,
// and none of the clock, whose text changes every second.
int awaitAnnouncements(HWND board)
{
    reportNotifications();
    eventWindow = board;
    DWORD process = 0;
    GetWindowThreadProcessId(board, &process);
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, onEvent, process, 0,
                                         WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr)
        return fail("no event hook");
    const ULONGLONG until = GetTickCount64() + 30000;
    while (narrations.size() < 2 && GetTickCount64() < until) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    for (const std::string& n : narrations)
        std::printf("announced  %s\n", n.c_str());
    if (narrations.size() < 2)
        return fail("status board announced " + std::to_string(narrations.size()) + " times in 30 s");
    // Read as they come in, a little after the change they tell of.
    for (const std::string& n : narrations)
        if (n.empty())
            return fail("an announcement of an empty status board");
    if (narrations.front() == narrations.back())
        return fail("announcements without a new narration");
    if (clockTicksTold != 0)
        return fail("the clock told of " + std::to_string(clockTicksTold) + " ticks");
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::string command = argc > 1 ? narrow(argv[1]) : "";
    const std::string language = argc > 2 ? narrow(argv[2]) : "";
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HWND window = boardWindow();
    if (window == nullptr)
        return fail("no board window");
    int failures = 0;
    if (command == "read") {
        IAccessible* board = nullptr;
        if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                              reinterpret_cast<void**>(&board))))
            return fail("no accessible object");
        const Platform can = platformSupport();
        const Expected* expected = nullptr;
        for (const Expected& e : kExpected)
            if (e.language == language)
                expected = &e;
        failures += expected != nullptr ? readBoard(board, window, *expected, can) : fail("no language " + language);
        board->Release();
    } else if (command == "events") {
        failures += awaitAnnouncements(window);
    } else {
        return fail("usage: orvenna-accessibility-probe read ja|en | events");
    }
    CoUninitialize();
    return failures == 0 ? 0 : 1;
}
