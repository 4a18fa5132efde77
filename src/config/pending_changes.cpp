/*
 * Compares what the pages show with a reference copy of the settings and turns the differences
 * into caption marks, tab badges and a text list. A widget's signal only schedules a refresh,
 * which then works everything out anew through collect_ and PlanWrite. The reference moves when an
 * image of the unit is decoded or a write ends well; writeStarted has to come before written,
 * which adopts the snapshot it took. An uncertain write suspends marks and badges until one of
 * those two events. Kept changes are a separate copy that a new reference does not touch.
 */
#include "config/pending_changes.h"

#include "config/page_widgets.h"
#include "settings/write_plan.h"
#include "widgets/badge_tabs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <set>

namespace velmora {

namespace {

constexpr int kSettingsPages = 7;
const QString kMarker = QStringLiteral("\u25CF ");
// A caption has these two only while it is marked; whether the first is present is the record of
// its state.
constexpr char kPlainCaption[] = "plainCaption";
constexpr char kPlainBold[] = "plainBold";

// Any other kind of widget gives an empty text, and setCaptionText leaves it as it is.
QString captionText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    return {};
}

void setCaptionText(QWidget* w, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(text);
}

}  // namespace

// The per-page vectors have one slot more than there are pages, so page numbers 1 to 7 index them
// directly.
PendingChanges::PendingChanges(BadgeTabWidget& tabs, Collect collect, Show show, QObject* parent)
    : QObject(parent), tabs_(tabs), collect_(std::move(collect)), show_(std::move(show)),
      counts_(kSettingsPages + 1, 0), otherLines_(kSettingsPages + 1), otherNotes_(kSettingsPages + 1)
{
    // The pages are compared with their own first state, so they start with no changes.
    reference_ = collect_();
    for (int i = 0; i < kSettingsPages && i < tabs_.count(); ++i)
        watch(tabs_.widget(i));
}

// The children are searched once, here: a control added to the page later would not be watched.
void PendingChanges::watch(QWidget* page)
{
    for (auto* button : page->findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::toggled, this, &PendingChanges::scheduleRefresh);
    for (auto* spin : page->findChildren<QSpinBox*>())
        connect(spin, &QSpinBox::valueChanged, this, &PendingChanges::scheduleRefresh);
    for (auto* edit : page->findChildren<QLineEdit*>()) {
        // A spin box contains a line edit of its own, and its number is already watched through
        // valueChanged.
        if (!edit->parentWidget() || !qobject_cast<QSpinBox*>(edit->parentWidget()))
            connect(edit, &QLineEdit::textChanged, this, &PendingChanges::scheduleRefresh);
    }
    for (QWidget* caption : page->findChildren<QWidget*>()) {
        const QVariant id = caption->property(kSettingCaptionProperty);
        if (!id.isValid())
            continue;
        SettingOf(id.toString());  // an id the table lacks is a program error
        keepRoomForMark(caption);
    }
}

// The width is measured by really marking the caption and unmarking it again. With a hint of 130
// and no limit the minimum becomes 130; with a fixed width of 100, min(130, 100) gives 100, which
// is no more than the present minimum, so nothing changes.
void PendingChanges::keepRoomForMark(QWidget* caption)
{
    mark(caption, true);
    // A caption of fixed width was made wide enough by its page.
    const int marked = std::min(std::max(caption->sizeHint().width(), caption->minimumSizeHint().width()),
                                caption->maximumWidth());
    mark(caption, false);
    if (marked > caption->minimumWidth())
        caption->setMinimumWidth(marked);
}

// For a file nothing here moves: the reference, the uncertainty and the count of unit decodes all
// stay.
void PendingChanges::imageDecoded(const Settings& held)
{
    if (decodingFile_)
        return;
    ++unitDecodes_;
    uncertain_.reset();
    setReference(held);
}

// decode has to show the image before it returns, since the flag covers only this call.
void PendingChanges::decodeFile(const std::function<void()>& decode)
{
    decodingFile_ = true;
    decode();
    decodingFile_ = false;
    scheduleRefresh();
}

void PendingChanges::writeStarted()
{
    writeStarted(collect_());
}

void PendingChanges::writeStarted(const Settings& writing)
{
    writing_ = writing;
}

void PendingChanges::written()
{
    uncertain_.reset();
    // The snapshot becomes the reference, not the present pages: if 5 was written and the user has
    // since typed 7, the reference is 5 and 7 is marked. Without a snapshot the reference stays.
    if (writing_)
        setReference(*writing_);
    writing_.reset();
}

void PendingChanges::writeUncertain(const QString& why)
{
    // Without a started write, what the pages show stands in for what was being written. The
    // reference is left alone, as listText compares the two.
    uncertain_ = Uncertain{why, writing_.value_or(collect_())};
    writing_.reset();
    scheduleRefresh();
}

void PendingChanges::dropKeptTheUnitHolds()
{
    if (!kept_)
        return;
    // With settings 3 and 7 kept and a reference that already has the kept value of 7, only 3
    // remains.
    std::erase_if(keptIndexes_, [this](std::size_t index) { return kept_->value(index) == reference_.value(index); });
    if (keptIndexes_.empty())
        kept_.reset();
}

// Call this while the reference is still that of the released unit, because the differences are
// taken against it. Each call replaces what was kept before.
void PendingChanges::keepChanges()
{
    const Settings shown = collect_();
    keptIndexes_.clear();
    for (const SettingChange& c : PlanWrite(reference_, shown).changes)
        keptIndexes_.push_back(c.index);
    if (keptIndexes_.empty())
        kept_.reset();
    else
        kept_ = shown;
}

int PendingChanges::keptCount() const
{
    // forgetKept clears kept_ but not the indexes, so kept_ decides whether they count.
    return kept_ ? static_cast<int>(keptIndexes_.size()) : 0;
}

void PendingChanges::putKeptBack()
{
    if (!kept_)
        return;
    // Starting from the present pages leaves every setting that was not a kept change as the new
    // unit has it.
    Settings merged = collect_();
    for (std::size_t index : keptIndexes_)
        merged.set(index, kept_->value(index));
    kept_.reset();
    show_(merged);
    refresh();
}

void PendingChanges::setReference(const Settings& reference)
{
    reference_ = reference;
    scheduleRefresh();
}

void PendingChanges::setOtherChanges(int page, const QStringList& lines, const QStringList& notes)
{
    const auto at = static_cast<std::size_t>(page);
    // Pages outside 1 to 7 are ignored, and equal lists cause no refresh.
    if (page < 1 || page > kSettingsPages || (otherLines_[at] == lines && otherNotes_[at] == notes))
        return;
    otherLines_[at] = lines;
    otherNotes_[at] = notes;
    scheduleRefresh();
}

std::vector<SettingChange> PendingChanges::changes() const
{
    return PlanWrite(reference_, collect_()).changes;
}

// Notes are not counted: two changed settings and three other lines give 5.
int PendingChanges::count() const
{
    int count = static_cast<int>(changes().size());
    for (const QStringList& lines : otherLines_)
        count += static_cast<int>(lines.size());
    return count;
}

namespace {

// The lines of a list of changes, page by page; each change as line gives it.
QString PageLines(const std::vector<SettingChange>& all, const std::function<QString(const SettingChange&)>& line)
{
    QString text;
    int page = 0;
    for (const SettingChange& c : all) {
        // A heading is written whenever the page number changes, so the list must be in page
        // order: pages 2, 2, 5 give two headings.
        if (c.def().page != page) {
            page = c.def().page;
            text += QStringLiteral("\n%1 %2\n").arg(page).arg(SettingPageTitle(page));
        }
        text += QStringLiteral("    %1\n").arg(line(c));
    }
    return text;
}

}  // namespace

QString PendingChanges::listText() const
{
    if (uncertain_) {
        // Neither the old value nor the new one can be called the unit's.
        const std::vector<SettingChange> writing = PlanWrite(reference_, uncertain_->writing).changes;
        QString text = uncertain_->why + QLatin1Char('\n');
        if (!writing.empty()) {
            text += QCoreApplication::translate("velmora::PendingChanges", "Zapisywano:\n");
            text += PageLines(writing, [](const SettingChange& c) {
                return QStringLiteral("%1: %2").arg(c.def().fullLabel(), c.after);
            });
        }
        return text
            + QCoreApplication::translate("velmora::PendingChanges", "\nOdczyt pokaże, co centrala ma zapisane.");
    }
    const std::vector<SettingChange> all = changes();
    // Lines are gathered by page first, so that a page's other changes can follow its settings
    // under one heading.
    std::vector<QStringList> lines(kSettingsPages + 1);
    for (const SettingChange& c : all)
        lines[static_cast<std::size_t>(c.def().page)] << c.line();
    bool any = false;
    for (int page = 1; page <= kSettingsPages; ++page) {
        lines[static_cast<std::size_t>(page)] << otherLines_[static_cast<std::size_t>(page)];
        any = any || !lines[static_cast<std::size_t>(page)].isEmpty();
    }
    if (!any)
        return QCoreApplication::translate("velmora::PendingChanges",
                                           "Ustawienia na stronach są takie jak ostatnio odczytane.");
    QString text = QCoreApplication::translate("velmora::PendingChanges", "Zapis zmieni w centrali:\n");
    for (int page = 1; page <= kSettingsPages; ++page) {
        const QStringList& pageLines = lines[static_cast<std::size_t>(page)];
        if (pageLines.isEmpty())
            continue;
        text += QStringLiteral("\n%1 %2\n").arg(page).arg(SettingPageTitle(page));
        for (const QString& line : pageLines)
            text += QStringLiteral("    %1\n").arg(line);
        // Notes appear only under a page that has at least one line.
        for (const QString& note : otherNotes_[static_cast<std::size_t>(page)])
            text += QStringLiteral("    %1\n").arg(note);
    }
    return text;
}

void PendingChanges::restore()
{
    show_(reference_);
    refresh();
}

// A click that changes four controls gives one refresh, run when control returns to the event
// loop.
void PendingChanges::scheduleRefresh()
{
    if (refreshScheduled_)
        return;
    refreshScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        // A direct refresh() in the meantime has cleared the flag, and this one is then not
        // needed.
        if (refreshScheduled_)
            refresh();
    });
}

void PendingChanges::refresh()
{
    refreshScheduled_ = false;
    std::set<QString> changed;
    std::vector<int> counts(kSettingsPages + 1, 0);
    // What the unit holds is not known: nothing can be marked as differing from it.
    const std::vector<SettingChange> all = uncertain_ ? std::vector<SettingChange>() : changes();
    for (const SettingChange& c : all) {
        changed.insert(c.def().idText());
        ++counts[static_cast<std::size_t>(c.def().page)];
    }
    for (std::size_t page = 1; page < counts.size() && !uncertain_; ++page)
        counts[page] += static_cast<int>(otherLines_[page].size());
    for (int i = 0; i < kSettingsPages && i < tabs_.count(); ++i) {
        for (QWidget* caption : tabs_.widget(i)->findChildren<QWidget*>()) {
            const QVariant id = caption->property(kSettingCaptionProperty);
            if (id.isValid())
                mark(caption, changed.contains(id.toString()));
        }
        const int count = counts[static_cast<std::size_t>(i + 1)];
        // The count alone is not enough: a page with no changes stays at 0 when a write becomes
        // uncertain, yet its tip must change.
        if (count == counts_[static_cast<std::size_t>(i + 1)] && uncertain_.has_value() == tipsUncertain_)
            continue;
        tabs_.badgeBar()->setBadge(i, count);
        tabs_.setTabToolTip(
            i,
            uncertain_ ? uncertain_->why
                : count > 0
                ? QCoreApplication::translate("velmora::PendingChanges", "Zmienione ustawienia: %1").arg(count)
                : QString());
    }
    counts_ = counts;
    tipsUncertain_ = uncertain_.has_value();
}

void PendingChanges::mark(QWidget* caption, bool changed)
{
    const bool marked = caption->property(kPlainCaption).isValid();
    // Marking twice would save the dotted text as the plain one.
    if (changed == marked)
        return;
    // A box's font would pass to the items inside it: its title gets the dot alone.
    const bool embolden = !qobject_cast<QGroupBox*>(caption);
    QFont font = caption->font();
    if (changed) {
        const QString plain = captionText(caption);
        caption->setProperty(kPlainCaption, plain);
        // A caption that was bold before stays bold once unmarked.
        caption->setProperty(kPlainBold, font.bold());
        font.setBold(true);
        if (embolden)
            caption->setFont(font);
        setCaptionText(caption, kMarker + plain);
    } else {
        setCaptionText(caption, caption->property(kPlainCaption).toString());
        font.setBold(caption->property(kPlainBold).toBool());
        if (embolden)
            caption->setFont(font);
        // Setting an invalid QVariant removes the property, which makes the caption count as
        // unmarked; its value must be read before this.
        caption->setProperty(kPlainCaption, QVariant());
        caption->setProperty(kPlainBold, QVariant());
    }
}

}  // namespace velmora
