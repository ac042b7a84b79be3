/*
 * Shows the trains in a table, says which ride comes next, and passes on the train the rider
 * picks. The constructor sets the table up without items; showAt fills them in from the summaries
 * for the given second of the day and on later calls rewrites just the texts that differ.
 * Selecting a row enables the button, and both the button and activating a cell end in
 * chooseSelected, which emits the train's command. A row number doubles as an index into the
 * summaries and into journey::trains(), so these must keep the same order.
 */
#include "desktop/train_choice_page.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/qt_text.h"
#include "desktop/table_columns.h"
#include "desktop/ticking_label.h"

namespace orvenna::desktop {

namespace {
using companion::captions;

// The flags leave out editing and dragging. The item has no owner until setItem hands it to the
// table.
QTableWidgetItem* cell(const std::string& text)
{
    auto* item = new QTableWidgetItem(toQString(text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}
}  // namespace

TrainChoicePage::TrainChoicePage(companion::Language language, QWidget* parent)
    : QWidget(parent),
      language_(language),
      table_(new QTableWidget(static_cast<int>(journey::trains().size()), 5, this)),
      nextDeparture_(new TickingLabel(this)),
      choose_(new QPushButton(toQString(captions(language).rideThisTrain), this))
{
    const companion::Captions& words = captions(language);
    auto* heading = new QLabel(toQString(words.chooseTrain), this);
    table_->setObjectName(QStringLiteral("trains"));
    table_->setAccessibleName(toQString(words.chooseTrain));
    table_->setHorizontalHeaderLabels({toQString(words.trainColumn), toQString(words.directionColumn),
                                       toQString(words.firstDepartureColumn), toQString(words.lastArrivalColumn),
                                       toQString(words.todayColumn)});
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);  // five rows, no empty frame below
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);       // the window is as wide as the columns
    heading->setBuddy(table_);
    nextDeparture_->setObjectName(QStringLiteral("nextDeparture"));
    nextDeparture_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    choose_->setObjectName(QStringLiteral("chooseTrain"));
    // Off until a row is selected; the first showAt selects one through the connections below.
    choose_->setEnabled(false);
    choose_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(table_);
    layout->addWidget(nextDeparture_);
    layout->addWidget(choose_, 0, Qt::AlignRight);
    layout->addStretch();

    // The row with the keyboard focus is the one chosen, so the button is never
    // off while a row is current.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) {
        // The row is -1 when the table has no current cell.
        if (row >= 0)
            table_->selectRow(row);
    });
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { choose_->setEnabled(!table_->selectedItems().isEmpty()); });
    connect(table_, &QTableWidget::cellActivated, this, [this] { chooseSelected(); });
    connect(choose_, &QPushButton::clicked, this, [this] { chooseSelected(); });
}

void TrainChoicePage::showAt(int secondOfDay)
{
    const auto summaries = companion::trainSummaries(secondOfDay);
    const companion::NextRide next = companion::nextRide(secondOfDay);
    bool textsChanged = false;
    for (int row = 0; row < static_cast<int>(summaries.size()); ++row) {
        const companion::TrainSummary& s = summaries[static_cast<std::size_t>(row)];
        const std::string texts[] = {companion::trainName(s.train, language_), directionText(s, language_),
                                     companion::shortTime(s.firstDeparture), companion::shortTime(s.lastArrival),
                                     todayText(s, language_)};
        for (int column = 0; column < 5; ++column) {
            QTableWidgetItem* item = table_->item(row, column);
            // On the first call no item exists yet; the new one is also assigned to `item`,
            // because the font code below uses it.
            if (item == nullptr) {
                table_->setItem(row, column, item = cell(texts[column]));
                textsChanged = true;
            } else if (item->text() != toQString(texts[column])) {
                item->setText(toQString(texts[column]));
                textsChanged = true;
            }
            // Set on every call, since the next train can change while the texts stay the same.
            // The columns need no new fit for that: fitColumnsToCells measures each cell in bold.
            QFont font = item->font();
            font.setBold(s.train == next.train);
            item->setFont(font);
        }
    }
    if (textsChanged)
        table_->setMinimumWidth(fitColumnsToCells(*table_, false));
    nextDeparture_->setText(toQString(nextRideText(next, language_)));
    // Done just while no row is current, so later calls leave the rider's choice alone. It has to
    // follow the loop: the button is enabled from selectedItems(), which lists existing items
    // only. The train's numeric value serves as the row, so value 2 selects the third row.
    if (table_->currentRow() < 0)
        table_->setCurrentCell(static_cast<int>(next.train), 0);  // the next ride, ready to be chosen
}

void TrainChoicePage::chooseSelected()
{
    // A selected row yields one item per column, all in the same row, so the first is enough.
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    if (!selected.isEmpty())
        emit trainChosen(journey::trains()[static_cast<std::size_t>(selected.front()->row())].command);
}

}  // namespace orvenna::desktop
