/*
 * Checks the history page as a real widget: the layout of its table, the rows shown in it and the
 * copy of them that listedEvents hands out. Two calls drive it: clearList empties the table and
 * starts a new listing, and appendEvents adds rows after those already there. Rows reach the table
 * even when no clearList came first.
 */
#include "history/history_page.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPixmap>
#include <QTableWidget>

namespace velmora {
namespace {

// The slot, the last value of each row, has no column in the table; the third row's empty names
// must still give a cell.
std::vector<EventRow> sampleRows()
{
    return {
        {1, "23:45   06.02.2009", "stacyjka, czujnik dodatkowy", 172},
        {2, "21:40   06.02.2009", "krańcówka 1", 168},
        {3, "08:05   07.02.2009", "", 252},
    };
}

TEST(HistoryPage, ListHasTheDesignedColumns)
{
    HistoryPage page;
    auto* lv = page.findChild<QTableWidget*>(QStringLiteral("LV_Historia"));
    ASSERT_NE(lv, nullptr);
    ASSERT_EQ(lv->columnCount(), 3);
    const struct {
        const char* caption;
        int width;
        Qt::Alignment alignment;
    } columns[] = {
        {"Lp.", 40, Qt::AlignLeft},
        {"Przybliżony czas", 150, Qt::AlignHCenter},
        {"Rodzaj zdarzenia", 552, Qt::AlignHCenter},
    };
    page.resize(1030, 300);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(lv->horizontalHeaderItem(c)->text(), QString::fromUtf8(columns[c].caption));
        // The mask drops the vertical flags, which textAlignment can return along with the
        // horizontal ones.
        EXPECT_EQ(Qt::Alignment(lv->horizontalHeaderItem(c)->textAlignment()) & Qt::AlignHorizontal_Mask,
                  columns[c].alignment);
    }
    EXPECT_EQ(lv->horizontalHeader()->sectionSize(0), 40);
    EXPECT_EQ(lv->horizontalHeader()->sectionSize(1), 150);
    // Only a lower bound, because the designed widths add up to 742 while the page is 1030 wide,
    // which leaves this column room to grow.
    EXPECT_GE(lv->horizontalHeader()->sectionSize(2), 552);
    EXPECT_TRUE(lv->showGrid());
    EXPECT_EQ(lv->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(lv->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// What a report prints of the history: nothing until the list is first built, then its rows,
// and an empty list once it is rebuilt empty.
TEST(HistoryPage, KeepsTheRowsListedSinceTheListWasLastRebuilt)
{
    HistoryPage page;
    EXPECT_FALSE(page.listedEvents());
    page.clearList();
    ASSERT_TRUE(page.listedEvents());
    EXPECT_TRUE(page.listedEvents()->empty());
    const std::vector<EventRow> rows = sampleRows();
    page.appendEvents({rows[0]});
    page.appendEvents({rows[1], rows[2]});
    EXPECT_EQ(*page.listedEvents(), rows);
    page.clearList();
    page.appendEvents({rows[2]});
    EXPECT_EQ(*page.listedEvents(), std::vector<EventRow>{rows[2]});
    page.clearList();
    // Comparing whole optionals makes a missing value fail here, where only a present but empty
    // list is right.
    EXPECT_EQ(page.listedEvents(), std::optional<std::vector<EventRow>>(std::vector<EventRow>{}));
}

TEST(HistoryPage, ShowsRowsAlignedAsTheirColumnsAndClears)
{
    HistoryPage page;
    page.appendEvents(sampleRows());
    QTableWidget* lv = page.list();
    ASSERT_EQ(lv->rowCount(), 3);
    EXPECT_EQ(lv->item(0, 0)->text(), "1");
    EXPECT_EQ(lv->item(0, 1)->text(), "23:45   06.02.2009");
    EXPECT_EQ(lv->item(1, 2)->text(), "krańcówka 1");
    EXPECT_EQ(lv->item(2, 2)->text(), "");
    EXPECT_EQ(Qt::Alignment(lv->item(0, 0)->textAlignment()) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(Qt::Alignment(lv->item(0, 1)->textAlignment()) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(Qt::Alignment(lv->item(0, 2)->textAlignment()) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    page.appendEvents({{4, "00:00   01.01.2009", "stacyjka", 248}});
    EXPECT_EQ(lv->rowCount(), 4);
    page.clearList();
    EXPECT_EQ(lv->rowCount(), 0);
}

// Renders the page off screen; with VELMORA_HISTORY_PNG set, the picture is kept there.
TEST(HistoryPage, RendersOffscreen)
{
    HistoryPage page;
    page.resize(1030, 300);
    std::vector<EventRow> rows = sampleRows();
    // The remainders keep minute and day at one digit after the written zero: row 10 gets 12:00 on
    // 02.01.2009. Odd and even rows alternate a short text with all four names.
    for (int i = 4; i <= 12; ++i)
        rows.push_back({i, "12:0" + std::to_string(i % 10) + "   0" + std::to_string(i % 9 + 1) + ".01.2009",
                        i % 2 ? "krańcówka 2" : "stacyjka, krańcówka 1, krańcówka 2, czujnik dodatkowy", 168});
    page.appendEvents(rows);
    const QPixmap picture = page.grab();
    EXPECT_FALSE(picture.isNull());
    // qgetenv gives an empty array when the variable is unset, so an ordinary run writes no file.
    const QByteArray target = qgetenv("VELMORA_HISTORY_PNG");
    if (!target.isEmpty()) {
        EXPECT_TRUE(picture.save(QString::fromLocal8Bit(target)));
    }
}

}  // namespace
}  // namespace velmora
