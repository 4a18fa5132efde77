#pragma once

#include "settings/settings.h"
#include "settings/settings_text.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace velmora {

class BadgeTabWidget;

// What a write will change: what the unit holds (the settings last read from it or written
// to it) beside what the programming pages show. A loaded file does not change what the unit
// holds: its values that differ are changes like the user's. Every caption of a setting that
// differs is marked (bold, with a dot, in room kept for the mark so that nothing beside it
// moves), every page's tab shows how many of its settings differ, and the list of changes
// can be shown and undone.
class PendingChanges : public QObject {
    Q_OBJECT
public:
    using Collect = std::function<Settings()>;
    using Show = std::function<void(const Settings&)>;

    // tabs holds programming pages 1 to 7 as its first seven tabs; collect reads what they
    // show, show puts settings onto them.
    PendingChanges(BadgeTabWidget& tabs, Collect collect, Show show, QObject* parent = nullptr);

    // The settings the pages are compared with from now on.
    void setReference(const Settings& reference);
    const Settings& reference() const { return reference_; }

    // What an image held when it was decoded onto the pages: what the unit holds, unless the
    // image came from a file (decoded inside decodeFile).
    void imageDecoded(const Settings& held);
    // Runs decode, which shows a loaded file's image, keeping the reference.
    void decodeFile(const std::function<void()>& decode);
    // How many images of the unit have been decoded onto the pages.
    int unitDecodes() const { return unitDecodes_; }

    // A write starts from what the pages show now; once the unit has taken it, that is what
    // the unit holds, and edits made while it ran stay pending.
    void writeStarted();
    void writeStarted(const Settings& writing);
    void written();
    // A write that stopped part way: the unit may hold any mixture of the reference and what
    // was being written. Until the unit is read again no setting is marked as differing from
    // it, and the list says why (first line) and what was being written.
    void writeUncertain(const QString& why);
    bool uncertain() const { return uncertain_.has_value(); }
    QString uncertainWhy() const { return uncertain_ ? uncertain_->why : QString(); }

    // Changes kept from a unit that was released, to be offered to the next one: the settings
    // that differed, with the values the pages showed.
    void keepChanges();
    int keptCount() const;
    // Puts the kept values onto the pages (over what they show now) and forgets them.
    void putKeptBack();
    void forgetKept() { kept_.reset(); }
    // Drops the kept values the pages' reference (the unit just read) already holds: only what
    // the unit lacks is offered back.
    void dropKeptTheUnitHolds();

    // Changes a page's next Zapis makes that are no settings (remote and token tables taken
    // from the archive): each line counts on the page's tab and is listed after the page's
    // settings, the notes after it. Empty lists: none.
    void setOtherChanges(int page, const QStringList& lines, const QStringList& notes);

    // Every setting whose shown value differs from the reference, in the pages' order.
    std::vector<SettingChange> changes() const;
    // Those and the other changes.
    int count() const;
    // The list for the user: page by page, "caption: before → after".
    QString listText() const;

    // Przywróć: the pages show the reference again.
    void restore();

    // Marks the captions and tabs for what the pages show now. Runs on its own once the
    // changes a user action made have all happened.
    void refresh();

private:
    void scheduleRefresh();
    void watch(QWidget* page);
    void mark(QWidget* caption, bool changed);
    // Makes the caption as wide as it is when marked, so marking it moves nothing.
    void keepRoomForMark(QWidget* caption);

    BadgeTabWidget& tabs_;
    Collect collect_;
    Show show_;
    Settings reference_;
    std::vector<int> counts_;
    std::vector<QStringList> otherLines_;
    std::vector<QStringList> otherNotes_;
    bool refreshScheduled_ = false;
    bool decodingFile_ = false;
    bool tipsUncertain_ = false;  // the tabs' tips say why nothing is counted
    int unitDecodes_ = 0;
    std::optional<Settings> writing_;
    struct Uncertain {
        QString why;
        Settings writing;
    };
    std::optional<Uncertain> uncertain_;
    std::optional<Settings> kept_;       // what the pages showed
    std::vector<std::size_t> keptIndexes_;  // which of those settings were changes
};

}  // namespace velmora
