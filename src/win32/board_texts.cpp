/*
 * Maps the child ids that screen readers use to board labels and back, and gives the text read out
 * for them. Labels take ids from 1 in reading order, and the marker takes the id after the last
 * label.
 */
#include "win32/board_texts.h"

#include <algorithm>

#include "board/control_roles.h"
#include "board/reading_order.h"
#include "board/spoken_board.h"

namespace orvenna::win32 {

namespace {
long markerChild() { return static_cast<long>(readingOrder().size()) + 1; }
}  // namespace

long boardTextCount() { return markerChild(); }

std::optional<long> boardTextOf(LabelId label)
{
    if (label == roles::trainMarker)
        return markerChild();
    const auto order = readingOrder();
    const auto at = std::find(order.begin(), order.end(), label);
    if (at == order.end())
        return std::nullopt;
    return static_cast<long>(at - order.begin()) + 1;
}

LabelId labelOfBoardText(long child)
{
    // Ids start at 1, so child 3 is element 2; the caller must pass an id from 1 to
    // boardTextCount().
    return child == markerChild() ? roles::trainMarker : readingOrder()[static_cast<std::size_t>(child - 1)];
}

std::string boardTextName(const Board& board, long child)
{
    if (child == markerChild())
        return markerName(board);
    return spokenText(board.label(labelOfBoardText(child)).caption);
}

bool boardTextShown(const Board& board, long child)
{
    return board.label(labelOfBoardText(child)).visible && !boardTextName(board, child).empty();
}

}  // namespace orvenna::win32
