#pragma once

#include <optional>
#include <string>

#include "board/board.h"

namespace orvenna::win32 {

// The board's texts as a screen reader finds them, by child id from 1: the
// labels in reading order, then the train marker, which names where it stands.
long boardTextCount();
// The child that reads a label out, if one does.
std::optional<long> boardTextOf(LabelId label);
// The label a child shows; the marker for the last child.
LabelId labelOfBoardText(long child);
// What a child says in the board's language: a label's caption as read aloud,
// shown or not; the marker's name and place, empty while it is hidden.
std::string boardTextName(const Board& board, long child);
// Whether the child is on the board with something to say.
bool boardTextShown(const Board& board, long child);

}  // namespace orvenna::win32
