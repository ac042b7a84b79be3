/*
 * Keeps the last known name of each board text and raises a name-change event only when a changed
 * label now reads differently. The constructor takes the names of that moment as the baseline, so
 * texts already there are not announced.
 */
#include "win32/name_announcer.h"

#include "win32/board_texts.h"

namespace orvenna::win32 {

NameAnnouncer::NameAnnouncer(HWND window, const Board& board) : window_(window), board_(board)
{
    for (long child = 1; child <= boardTextCount(); ++child)
        announced_.push_back(boardTextName(board_, child));
}

// Only a new name is news: a label also changes by its colours and place.
void NameAnnouncer::follow(const std::vector<ControlRef>& changed)
{
    for (ControlRef control : changed) {
        if (control.kind != ControlKind::Label)
            continue;
        const std::optional<long> child = boardTextOf(static_cast<LabelId>(control.index));
        if (!child)
            continue;
        std::string name = boardTextName(board_, *child);
        // Child ids start at 1 and the vector at 0: child 1 is announced_[0].
        std::string& before = announced_[static_cast<std::size_t>(*child - 1)];
        if (name == before)
            continue;
        before = std::move(name);
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, *child);
    }
}

}  // namespace orvenna::win32
