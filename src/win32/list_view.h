#pragma once

#include "win32/windows_api.h"

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

namespace orvenna::win32 {

// A read-only table in a report-style list view: rows of texts, one row
// selected at a time, and one row that may be shown in bold.
class ListView {
public:
    ListView(HWND parent, UINT id);

    HWND handle() const { return list_; }
    void setHeadings(const std::vector<std::string>& headings);
    void setRowCount(int rows);
    int rowCount() const;
    // Changes the cell only when its text differs, so that nothing flickers.
    void setText(int row, int column, const std::string& text);
    std::string text(int row, int column) const;
    std::string heading(int column) const;
    // Each column as wide as the widest of its heading and its texts in the
    // font given, the widest the list shows them in.
    void fitColumns(HFONT widest);
    // The last column to the list's right edge, once it is placed.
    void fillWidth();
    // The size of the list with every row shown and no scroll bar, as the
    // last fitColumns measured it.
    SIZE wantedSize() const { return wanted_; }
    void markRow(std::optional<int> row);
    std::optional<int> markedRow() const { return marked_; }
    // Selects the row and gives it the keyboard's focus mark.
    void select(int row);
    std::optional<int> selectedRow() const;
    void scrollTo(int row);
    // Draws the marked row in the bold font; the parent passes its list's NM_CUSTOMDRAW here.
    LRESULT customDraw(NMLVCUSTOMDRAW& draw, HFONT bold) const;

private:
    HWND list_;
    int columns_ = 0;
    SIZE wanted_{};
    std::optional<int> marked_;
};

}  // namespace orvenna::win32
