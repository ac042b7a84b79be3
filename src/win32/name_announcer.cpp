/*
 * Compares board texts with the names last announced and sends accessibility events for those that
 * differ. The constructor records the starting names, so that follow reports only what changes
 * afterwards. A changed status board is also handed to notify, which does nothing where UI
 * Automation lacks the functions looked up at the start.
 */
#include "win32/name_announcer.h"

#include "board/control_roles.h"
#include "board/spoken_board.h"
#include "win32/board_texts.h"
#include "win32/wide_text.h"

namespace orvenna::win32 {

namespace {
// NotificationKind_Other and NotificationProcessing_All: every narration is
// spoken, after what is being spoken, none dropped for a newer one.
constexpr int kKindOther = 4;
constexpr int kProcessingAll = 2;
constexpr wchar_t kActivity[] = L"orvenna.narration";
}  // namespace

// The notification came with Windows 10 1709: it is looked up, not linked.
NameAnnouncer::NameAnnouncer(HWND window, const Board& board)
    : window_(window), board_(board), automation_(LoadLibraryW(L"uiautomationcore.dll"))
{
    // Child ids count from 1 and the vector from 0: child 3 is kept at index 2.
    for (long child = 1; child <= boardTextCount(); ++child)
        announced_.push_back(boardTextName(board_, child));
    if (automation_ != nullptr) {
        hostProvider_ = reinterpret_cast<HostProvider>(
            reinterpret_cast<void*>(GetProcAddress(automation_, "UiaHostProviderFromHwnd")));
        raiseNotification_ = reinterpret_cast<RaiseNotification>(
            reinterpret_cast<void*>(GetProcAddress(automation_, "UiaRaiseNotificationEvent")));
        // A notification needs the window's provider, so either function missing leaves
        // raiseNotification_ null, the one thing that notifies and notify test.
        if (hostProvider_ == nullptr)
            raiseNotification_ = nullptr;
    }
}

NameAnnouncer::~NameAnnouncer()
{
    if (automation_ != nullptr)
        FreeLibrary(automation_);
}

// Only a new name is news: a label also changes by its colours and place.
void NameAnnouncer::follow(const std::vector<ControlRef>& changed)
{
    for (ControlRef control : changed) {
        if (control.kind != ControlKind::Label)
            continue;
        const auto label = static_cast<LabelId>(control.index);
        const std::optional<long> child = boardTextOf(label);
        if (!child || ticksEverySecond(label))
            continue;
        std::string name = boardTextName(board_, *child);
        std::string& announced = announced_[static_cast<std::size_t>(*child - 1)];
        if (name == announced)
            continue;
        announced = std::move(name);
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, *child);
        // A status board that was cleared still changes its name, but leaves nothing to speak.
        if (label == roles::statusBoard && !announced.empty())
            notify(announced);
    }
}

void NameAnnouncer::notify(const std::string& narration) const
{
    if (raiseNotification_ == nullptr)
        return;
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(hostProvider_(window_, &provider)) || provider == nullptr)
        return;
    const std::wstring text = widen(narration);
    // Both strings stay this method's own and are freed after the call, as is the provider's
    // reference; the early returns above come before the strings are made.
    BSTR said = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    BSTR activity = SysAllocString(kActivity);
    raiseNotification_(provider, kKindOther, kProcessingAll, said, activity);
    SysFreeString(activity);
    SysFreeString(said);
    provider->Release();
}

}  // namespace orvenna::win32
