/*
 * Paints count badges on top of the tabs that QTabBar has drawn. The count is stored as the tab's
 * own data, so it stays with a tab that is moved, and a tab without data counts as 0.
 */
#include "widgets/badge_tabs.h"

#include <QPainter>

namespace velmora {

namespace {

constexpr int kDiameter = 11;

}  // namespace

BadgeTabBar::BadgeTabBar(QWidget* parent) : QTabBar(parent) {}

void BadgeTabBar::setBadge(int index, int count)
{
    if (badge(index) == count)
        return;
    setTabData(index, count);
    update(tabRect(index));
}

int BadgeTabBar::badge(int index) const
{
    return tabData(index).toInt();
}

void BadgeTabBar::paintEvent(QPaintEvent* event)
{
    QTabBar::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(8);
    p.setFont(f);
    for (int i = 0; i < count(); ++i) {
        const int n = badge(i);
        if (n <= 0)
            continue;
        // For tab.right() at 99 the circle covers x from 91 to 101, two pixels past the tab.
        const QRect tab = tabRect(i);
        // Over the tab's right margin and border, clear of its caption.
        const QRect circle(tab.right() - kDiameter + 3, tab.top() + 1, kDiameter, kDiameter);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC0, 0x20, 0x20));
        p.drawEllipse(circle);
        p.setPen(Qt::white);
        p.drawText(circle, Qt::AlignCenter, n > 9 ? QStringLiteral("9+") : QString::number(n));
    }
}

BadgeTabWidget::BadgeTabWidget(QWidget* parent) : QTabWidget(parent), bar_(new BadgeTabBar)
{
    // Has to happen before any tab is added; the widget takes ownership of the bar.
    setTabBar(bar_);
}

}  // namespace velmora
