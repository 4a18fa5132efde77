#pragma once

#include "settings/settings.h"
#include "settings/settings_text.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace velmora {

class BadgeTabWidget;

// What a write will change: the settings last read from the unit (or loaded from a file, or
// just written) beside what the programming pages show. Every caption of a setting that
// differs is marked (bold, with a dot), every page's tab shows how many of its settings
// differ, and the list of changes can be shown and undone.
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

    // Every setting whose shown value differs from the reference, in the pages' order.
    std::vector<SettingChange> changes() const;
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

    BadgeTabWidget& tabs_;
    Collect collect_;
    Show show_;
    Settings reference_;
    std::vector<int> counts_;
    bool refreshScheduled_ = false;
};

}  // namespace velmora
