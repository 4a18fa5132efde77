#include "history/history_page.h"

#include "history/event_names.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr int kColumns = 3;

// The new item has no owner until setItem() hands it to the table. Leaving out ItemIsEditable lets
// the text be selected but not changed.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

HistoryPage::HistoryPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet8"));

    list_ = new QTableWidget(0, kColumns, this);
    list_->setObjectName(QStringLiteral("LV_Historia"));
    list_->setHorizontalHeaderLabels(
        //: The columns of the event history: the event's number, its estimated date and time, what set it off.
        {tr("Lp."), tr("Przybliżony czas"), tr("Rodzaj zdarzenia")});
    list_->setShowGrid(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move between the rows; Tab leaves the list for the bottom buttons.
    list_->setTabKeyNavigation(false);
    list_->setWordWrap(false);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);

    // A report-style list: white whatever the platform's base colour.
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    list_->setPalette(palette);

    QHeaderView* header = list_->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    // The style's smallest section follows its font (wider than the number column with
    // Windows' fonts); the designed widths are kept everywhere.
    if (header->minimumSectionSize() > kNumberWidth)
        header->setMinimumSectionSize(kNumberWidth);
    header->resizeSection(0, kNumberWidth);
    header->resizeSection(1, kTimeWidth);
    header->resizeSection(2, kKindWidth);
    // The last column takes whatever the page has beyond its designed width.
    header->setStretchLastSection(true);
    list_->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list_->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignCenter);
    list_->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
}

void HistoryPage::clearList()
{
    list_->setRowCount(0);
    // An engaged but empty vector means the history was read and nothing is listed yet, which
    // differs from the unset state before the first read.
    listed_.emplace();
}

void HistoryPage::appendEvents(const std::vector<EventRow>& rows)
{
    if (!listed_)
        listed_.emplace();
    listed_->insert(listed_->end(), rows.begin(), rows.end());
    for (const EventRow& row : rows) {
        const int r = list_->rowCount();
        list_->insertRow(r);
        list_->setItem(r, 0, cell(QString::asprintf("%d", row.number), Qt::AlignLeft));
        list_->setItem(r, 1, cell(QString::fromStdString(row.time), Qt::AlignHCenter));
        list_->setItem(r, 2, cell(EventNamesText(row.names), Qt::AlignHCenter));
    }
}

}  // namespace velmora
