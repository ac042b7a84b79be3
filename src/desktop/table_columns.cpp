#include "desktop/table_columns.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <vector>

namespace orvenna::desktop {

int fitColumnsToCells(QTableWidget& table, bool mayScroll)
{
    // Measured by the view itself, every cell in bold for the while: its
    // style lays a cell's text out, and cuts it off, with margins of its own.
    std::vector<std::pair<QTableWidgetItem*, QVariant>> fonts;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            if (QTableWidgetItem* item = table.item(row, column)) {
                fonts.emplace_back(item, item->data(Qt::FontRole));
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
    QHeaderView& header = *table.horizontalHeader();
    header.setStretchLastSection(false);
    header.setSectionResizeMode(QHeaderView::Fixed);
    table.resizeColumnsToContents();
    for (const auto& [item, font] : fonts)
        item->setData(Qt::FontRole, font);
    int columns = 0;
    for (int column = 0; column < table.columnCount(); ++column)
        columns += table.columnWidth(column);
    header.setStretchLastSection(true);
    const int scrollBar = mayScroll ? table.verticalScrollBar()->sizeHint().width() : 0;
    return columns + 2 * table.frameWidth() + scrollBar;
}

}  // namespace orvenna::desktop
