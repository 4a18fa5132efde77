#pragma once

#include "app/app_context.h"
#include "guards/status_tone.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QTabWidget;
class QWidget;

namespace velmora {

class PendingChanges;
class ProgrammingPage;
class RemotesPage;
class SettingsPages;
class UnitSession;
class WindowArchive;
class WindowFeedback;
class WindowToolBar;

// The main window's part of the service archive: the recorder fed by the unit session, the
// tool bar's "Archiwum", and what the Archiwum window asks of the main window (a restore put on
// the pages as changes for the next Zapis, the report of an archived image).
class ArchivePresenter final {
public:
    // The window's parts it works on, as the layout and the pages build them.
    struct Parts {
        QWidget& window;
        QTabWidget*& pageControl1;
        ProgrammingPage*& programmingPage;
        SettingsPages*& settingsPages;
        PendingChanges*& pending;
        RemotesPage*& remotesPage;
        std::unique_ptr<WindowToolBar>& toolBar;
        std::unique_ptr<WindowFeedback>& feedback;
        std::function<void()> buildProgrammingPages;
        // Page 7 and "Zmiany" as archived records wait, or no longer wait, for Zapis.
        std::function<void()> showRestoredRecords;
    };
    ArchivePresenter(AppContext& context, UnitSession& session, const QString& filesFolder, Parts parts);

    WindowArchive& archive() { return *archive_; }
    // Only in programming mode, and only onto a unit of the archived firmware's layout.
    void restoreFromArchive(const QByteArray& image, const QString& firmware, bool withRecords);
    // The settings report of an archived image.
    void reportFromArchive(const QByteArray& image, const QString& firmware);

private:
    void buildArchive(const QString& filesFolder);
    void showStatus(const QString& text, StatusTone tone);
    void buildProgrammingPages() { buildProgrammingPages_(); }
    void showRestoredRecords() { showRestoredRecords_(); }

    AppContext& context_;
    UnitSession* const session_;
    QWidget& window_;
    QTabWidget*& pageControl1_;
    ProgrammingPage*& programmingPage_;
    SettingsPages*& settingsPages_;
    PendingChanges*& pending_;
    RemotesPage*& remotesPage_;
    std::unique_ptr<WindowToolBar>& toolBar_;
    std::unique_ptr<WindowFeedback>& feedback_;
    std::function<void()> buildProgrammingPages_;
    std::function<void()> showRestoredRecords_;
    WindowArchive* archive_ = nullptr;
};

}  // namespace velmora
