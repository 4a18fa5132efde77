/*
 * Lays out each settings page at a fixed area and checks that nothing is cut off or overlapping.
 * SetUp first brings the pages to their fullest state, with long notes, an extra group and the
 * values of an image filled with 0xFF. The test then shows one page at a time and measures its
 * widgets.
 */
#include "pages_fixture.h"

#include "app/texts.h"

#include <QAbstractButton>
#include <QLayout>

namespace velmora::testing {
namespace {

constexpr QSize kPageArea(1030, 450);

class PageLayout : public PagesFixture {
protected:
    void SetUp() override
    {
        // Everything a page can show at once: the texts the window sets, and the groups it
        // shows for some units.
        find<QLabel>("Label27")->setText(texts::kSequentialTurnSignalsWarning);
        find<QLabel>("Label27")->show();
        find<QLabel>("LAB_OpisZwlokiAntynapad")->setText(texts::kAntiHijackDelayNote);
        find<QGroupBox>("GroupBox8")->show();
        image.fill(0xFF);
        decode();  // the widest values
    }
};

TEST_F(PageLayout, EveryPageFitsThePageAreaWithoutClippingOrOverlaps)
{
    for (int i = 0; i < SettingsPages::kCount; ++i) {
        QWidget* page = pages->page(i);
        SCOPED_TRACE(page->objectName().toStdString());
        const QSize needed = page->minimumSizeHint();
        EXPECT_LE(needed.width(), kPageArea.width());
        EXPECT_LE(needed.height(), kPageArea.height());

        page->resize(kPageArea);
        page->show();
        // Runs the layout now, so the sizes and positions read below are those for the new page
        // size.
        page->layout()->activate();
        const QList<QWidget*> widgets = page->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            if (!w->isVisibleTo(page) || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
                continue;
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
            EXPECT_GE(w->height(), w->sizeHint().height()) << w->objectName().toStdString();
            // A widget's own position is relative to its parent, so it is mapped to the page
            // before the bounds check.
            const QRect onPage(w->mapTo(page, QPoint(0, 0)), w->size());
            EXPECT_TRUE(page->rect().contains(onPage)) << w->objectName().toStdString();
        }
        for (QWidget* w : widgets) {
            if (!w->isVisibleTo(page))
                continue;
            for (QWidget* other : widgets) {
                // Only siblings are compared: their geometries share one coordinate system, and a
                // child always lies over its parent.
                if (other == w || other->parentWidget() != w->parentWidget() || !other->isVisibleTo(page))
                    continue;
                EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                    << w->objectName().toStdString() << " / " << other->objectName().toStdString();
            }
        }
        page->hide();
    }
}

}  // namespace
}  // namespace velmora::testing
