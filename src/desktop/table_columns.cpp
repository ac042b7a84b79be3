#include "desktop/table_columns.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace orvenna::desktop {

int fitColumnsToCells(QTableWidget& table, bool mayScroll)
{
    QFont bold = table.font();
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    // The room an item view's style leaves on each side of a cell's text.
    const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    const int grid = table.showGrid() ? 1 : 0;
    QHeaderView& header = *table.horizontalHeader();
    header.setSectionResizeMode(QHeaderView::Fixed);
    header.setStretchLastSection(true);
    int columns = 0;
    for (int column = 0; column < table.columnCount(); ++column) {
        int width = header.sectionSizeHint(column);
        for (int row = 0; row < table.rowCount(); ++row)
            if (const QTableWidgetItem* item = table.item(row, column))
                width = std::max(width, static_cast<int>(std::ceil(metrics.horizontalAdvance(item->text()))) +
                                            2 * margin + grid);
        header.resizeSection(column, width);
        columns += width;
    }
    const int scrollBar = mayScroll ? table.verticalScrollBar()->sizeHint().width() : 0;
    return columns + 2 * table.frameWidth() + scrollBar;
}

}  // namespace orvenna::desktop
