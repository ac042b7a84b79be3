#pragma once

class QTableWidget;

namespace orvenna::desktop {

// Gives each column of `table` the width that its header and its widest cell
// take, the cell as if in bold: a row marked in bold then cuts no text off,
// and the columns stay where they are as the mark moves from row to row. The
// last column takes what room is left over. Returns the table's width that
// shows every column whole, with its frame and, if it may scroll, the
// vertical scroll bar.
int fitColumnsToCells(QTableWidget& table, bool mayScroll);

}  // namespace orvenna::desktop
