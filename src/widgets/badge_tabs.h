#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace velmora {

// A tab bar that shows a small round badge with a number in the top right corner of every tab
// whose data is a number above 0. The badge lies over the tab's own margin, so the tabs keep
// their widths however many carry one. Blanks at the end of a caption (which keep captions of
// one length) are kept in its text but take no room on the tab.
class BadgeTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit BadgeTabBar(QWidget* parent = nullptr);

    void setBadge(int index, int count);
    int badge(int index) const;
    // Where the tab's badge is drawn: over its top right corner, a little beyond its border.
    QRect badgeRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override;
};

// A tab widget with a BadgeTabBar.
class BadgeTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit BadgeTabWidget(QWidget* parent = nullptr);

    BadgeTabBar* badgeBar() const { return bar_; }

private:
    BadgeTabBar* bar_;
};

}  // namespace velmora
