/*
 * Wraps a common-controls list view as a plain table of UTF-8 texts, converted to and from wide
 * strings on the way. The cells live in the control itself; the object adds just the column count,
 * the marked row and the last measured size. Headings and rows must exist before texts are set,
 * since a text goes only into a cell that is there. fitColumns then reads everything back to
 * measure it, and fillWidth follows once the list has its final place.
 */
#include "win32/list_view.h"

#include <algorithm>

#include "win32/wide_text.h"
#include "win32/window_controls.h"

namespace orvenna::win32 {

ListView::ListView(HWND parent, UINT id)
    : list_(CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, nullptr,
                            WS_CHILD | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                            0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                            GetModuleHandleW(nullptr), nullptr))
{
    ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
}

void ListView::setHeadings(const std::vector<std::string>& headings)
{
    // Columns that exist are renamed and further ones added, so a change of language keeps the
    // rows and their texts. Fewer headings than before leave the extra columns standing.
    for (int column = 0; column < static_cast<int>(headings.size()); ++column) {
        std::wstring text = widen(headings[static_cast<std::size_t>(column)]);
        LVCOLUMNW c{};
        c.mask = LVCF_TEXT | LVCF_SUBITEM;
        c.pszText = text.data();
        c.iSubItem = column;
        if (column < columns_)
            ListView_SetColumn(list_, column, &c);
        else
            ListView_InsertColumn(list_, column, &c);
    }
    columns_ = std::max(columns_, static_cast<int>(headings.size()));
}

void ListView::setRowCount(int rows)
{
    // Rows go and come at the end, so the texts of those kept stay: from 8 rows to 6, rows 7 and 6
    // are deleted.
    while (rowCount() > rows)
        ListView_DeleteItem(list_, rowCount() - 1);
    while (rowCount() < rows) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = rowCount();
        item.pszText = const_cast<wchar_t*>(L"");
        ListView_InsertItem(list_, &item);
    }
}

int ListView::rowCount() const { return ListView_GetItemCount(list_); }

void ListView::setText(int row, int column, const std::string& text)
{
    if (text == this->text(row, column))
        return;
    std::wstring wanted = widen(text);
    ListView_SetItemText(list_, row, column, wanted.data());
}

std::string ListView::text(int row, int column) const
{
    // Up to 254 characters and the terminating null are read; a longer text comes back cut.
    wchar_t text[256] = {};
    ListView_GetItemText(list_, row, column, text, 255);
    return narrow(text);
}

std::string ListView::heading(int column) const
{
    wchar_t text[256] = {};
    LVCOLUMNW c{};
    c.mask = LVCF_TEXT;
    c.pszText = text;
    c.cchTextMax = 255;
    ListView_GetColumn(list_, column, &c);
    return narrow(text);
}

void ListView::fitColumns(HFONT widest)
{
    // The room a list view leaves around a cell's text.
    const int padding = lineHeight(widest);
    int width = 0;
    for (int column = 0; column < columns_; ++column) {
        int texts = textSize(widest, heading(column)).cx;
        for (int row = 0; row < rowCount(); ++row)
            texts = std::max<int>(texts, textSize(widest, text(row, column)).cx);
        ListView_SetColumnWidth(list_, column, texts + padding);
        width += texts + padding;
    }
    // The rows' height, measured at a size that holds them all, then put back.
    RECT was;
    GetWindowRect(list_, &was);
    // SetWindowPos takes a child's place in its parent's client coordinates, while GetWindowRect
    // gave screen ones.
    MapWindowPoints(nullptr, GetParent(list_), reinterpret_cast<POINT*>(&was), 2);
    SetWindowPos(list_, nullptr, 0, 0, width + 64, 4096, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT header{}, row{};
    GetWindowRect(ListView_GetHeader(list_), &header);
    // Without rows this leaves the height at zero, and the sum below counts no rows anyway.
    ListView_GetItemRect(list_, 0, &row, LVIR_BOUNDS);
    SetWindowPos(list_, nullptr, was.left, was.top, was.right - was.left, was.bottom - was.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // An empty rectangle grows to the border alone: an edge of 2 pixels gives -2 to 2, so 4 are
    // added each way.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, 0, FALSE, WS_EX_CLIENTEDGE);
    wanted_ = {width + frame.right - frame.left,
               header.bottom - header.top + rowCount() * (row.bottom - row.top) + frame.bottom - frame.top};
}

void ListView::fillWidth()
{
    if (columns_ > 0)
        ListView_SetColumnWidth(list_, columns_ - 1, LVSCW_AUTOSIZE_USEHEADER);
}

void ListView::markRow(std::optional<int> row)
{
    if (row == marked_)
        return;
    // Both the row that loses the mark and the one that gains it need drawing. This only
    // invalidates them; the painting comes later and finds the new marked_.
    for (const std::optional<int>& changed : {marked_, row})
        if (changed)
            ListView_RedrawItems(list_, *changed, *changed);
    marked_ = row;
}

void ListView::select(int row)
{
    ListView_SetItemState(list_, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list_, row, FALSE);
}

std::optional<int> ListView::selectedRow() const
{
    const int row = ListView_GetNextItem(list_, -1, LVNI_SELECTED);
    return row >= 0 ? std::optional(row) : std::nullopt;
}

void ListView::scrollTo(int row) { ListView_EnsureVisible(list_, row, FALSE); }

LRESULT ListView::customDraw(NMLVCUSTOMDRAW& draw, HFONT bold) const
{
    // Item stages arrive only because the first stage asks for them, so the parent must hand this
    // result back to the list. CDRF_NEWFONT tells the list that the device context now holds
    // another font.
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        if (marked_ && static_cast<int>(draw.nmcd.dwItemSpec) == *marked_) {
            SelectObject(draw.nmcd.hdc, bold);
            return CDRF_NEWFONT;
        }
        return CDRF_DODEFAULT;
    default: return CDRF_DODEFAULT;
    }
}

}  // namespace orvenna::win32
