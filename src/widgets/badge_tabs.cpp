/*
 * Draws a small count badge over the tabs of a tab bar. The count is kept in the tab's own data:
 * setBadge writes it and paintEvent reads it back through badge(). Both take the place from
 * badgeRect, so the area repainted covers the area drawn. Trailing blanks are cut when a tab is
 * measured and again when it is drawn; the two must agree, or the caption would not fit its tab.
 */
#include "widgets/badge_tabs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionTab>

namespace velmora {

namespace {

constexpr int kDiameter = 11;

QString WithoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

}  // namespace

BadgeTabBar::BadgeTabBar(QWidget* parent) : QTabBar(parent) {}

void BadgeTabBar::setBadge(int index, int count)
{
    if (badge(index) == count)
        return;
    // The badge reaches beyond the tab, and its edge is smoothed into the pixels around it.
    const QRect painted = tabRect(index).united(badgeRect(index).adjusted(-1, -1, 1, 1));
    setTabData(index, count);
    update(painted);
}

QRect BadgeTabBar::badgeRect(int index) const
{
    // QRect::right() is the last column inside the tab. With right() at 99 the circle starts at 99
    // - 11 + 3 = 91 and covers 91 to 101, two pixels past the tab.
    const QRect tab = tabRect(index);
    // Over the tab's right margin and border, clear of its caption.
    return {tab.right() - kDiameter + 3, tab.top() + 1, kDiameter, kDiameter};
}

QSize BadgeTabBar::tabSizeHint(int index) const
{
    QSize hint = QTabBar::tabSizeHint(index);
    const QString text = tabText(index);
    const QString shown = WithoutTrailingBlanks(text);
    if (shown.size() != text.size()) {
        const QFontMetrics metrics = fontMetrics();
        // Only the width of the blanks is taken off, so the style's own padding in the hint stays.
        hint.rwidth() -= metrics.size(Qt::TextShowMnemonic, text).width() -
                         metrics.size(Qt::TextShowMnemonic, shown).width();
    }
    return hint;
}

void BadgeTabBar::initStyleOption(QStyleOptionTab* option, int tabIndex) const
{
    QTabBar::initStyleOption(option, tabIndex);
    option->text = WithoutTrailingBlanks(option->text);
}

int BadgeTabBar::badge(int index) const
{
    return tabData(index).toInt();
}

void BadgeTabBar::paintEvent(QPaintEvent* event)
{
    // The tabs must be painted first, or they would cover the badges.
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
        const QRect circle = badgeRect(i);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC0, 0x20, 0x20));
        p.drawEllipse(circle);
        p.setPen(Qt::white);
        p.drawText(circle, Qt::AlignCenter, n > 9 ? QStringLiteral("9+") : QString::number(n));
    }
}

BadgeTabWidget::BadgeTabWidget(QWidget* parent) : QTabWidget(parent), bar_(new BadgeTabBar)
{
    // The bar was made without a parent; setTabBar makes this widget its owner.
    setTabBar(bar_);
}

}  // namespace velmora
