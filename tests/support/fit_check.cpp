#include "support/fit_check.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStackedWidget>
#include <QTabBar>
#include <QWidget>

namespace velmora::testing {

namespace {

QString nameOf(const QWidget* w)
{
    const QString name = w->objectName();
    return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name;
}

bool showsText(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return !button->text().isEmpty();
    return false;
}

// Inside a scrolled area, or laid out by a widget of Qt's own (a tab bar's scroll buttons, a
// stack's pages), widgets may lie over each other or beyond their parent by design.
bool laidOutByQt(const QWidget* parent)
{
    for (const QWidget* p = parent; p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    }
    return qobject_cast<const QStackedWidget*>(parent) != nullptr;
}

// What a push button needs for its text to be drawn whole: its frame and the text. Qt's own
// size hint adds padding and holds it at a width of 80 or more, which a button with one digit
// on it need not have.
QSize pushButtonNeeds(const QPushButton* button)
{
    const int margin = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull())
        text.rwidth() += button->iconSize().width() + 4;
    return {text.width() + 2 * margin, text.height()};
}

}  // namespace

QStringList FitProblems(const QWidget& top)
{
    QStringList problems;
    const QList<QWidget*> widgets = top.findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        if (!w->isVisibleTo(&top) || w->isWindow() || laidOutByQt(w->parentWidget()))
            continue;
        if (showsText(w)) {
            const auto* label = qobject_cast<const QLabel*>(w);
            const auto* push = qobject_cast<const QPushButton*>(w);
            const QSize hint = push ? pushButtonNeeds(push) : w->sizeHint();
            if (label && label->wordWrap()) {
                if (w->height() < label->heightForWidth(w->width()))
                    problems << QStringLiteral("%1: cut short (%2 high, needs %3)")
                                    .arg(nameOf(w)).arg(w->height()).arg(label->heightForWidth(w->width()));
            } else if (w->width() < hint.width() || w->height() < hint.height()) {
                problems << QStringLiteral("%1: cut (%2 x %3, needs %4 x %5)")
                                .arg(nameOf(w)).arg(w->width()).arg(w->height()).arg(hint.width()).arg(hint.height());
            }
        }
        const QWidget* parent = w->parentWidget();
        if (parent && !parent->rect().contains(w->geometry()))
            problems << QStringLiteral("%1: sticks out of %2").arg(nameOf(w), nameOf(parent));
    }
    for (int i = 0; i < widgets.size(); ++i) {
        const QWidget* w = widgets[i];
        if (!w->isVisibleTo(&top) || w->isWindow() || laidOutByQt(w->parentWidget()))
            continue;
        for (int j = i + 1; j < widgets.size(); ++j) {
            const QWidget* other = widgets[j];
            if (other->parentWidget() != w->parentWidget() || !other->isVisibleTo(&top) || other->isWindow())
                continue;
            if (w->geometry().intersects(other->geometry()))
                problems << QStringLiteral("%1 overlaps %2").arg(nameOf(w), nameOf(other));
        }
    }
    return problems;
}

}  // namespace velmora::testing
