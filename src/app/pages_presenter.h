#pragma once

#include "app/app_context.h"
#include "session/unit_session.h"
#include "session/unit_session_observer.h"
#include "startup/file_locations.h"

#include <QCoreApplication>
#include <QObject>
#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;

namespace velmora {

class HistoryPage;
class HistoryPageListener;
class PendingChanges;
class ProgrammingPage;
class PulseDiagrams;
class RemotesPage;
class RemotesPageListener;
class ReportAction;
class SettingsFilesController;
class SettingsPages;
class UnsavedChanges;
class WindowFeedback;
class WindowToolBar;

// The main window's programming pages, built when first needed, and what works on them: the
// pages' codec, the pending changes ("Zmiany", "Przywróć"), the settings files, the report, the
// remotes and the history pages, the transfers the bottom buttons and the tool bar start, and
// archived records waiting for Zapis. It builds the controllers that work on them.
class PagesPresenter final : public QObject, public UnitSessionObserver {
    // Its texts are the main window's, and translated as such.
    Q_DECLARE_TR_FUNCTIONS(velmora::MainWindow)

public:
    // The window's widgets, as the layout builds them.
    struct Widgets {
        QWidget& window;
        ProgrammingPage*& programmingPage;
        QPushButton*& btnKasowanieHistorii;
        QPushButton*& bZapis;
        QPushButton*& bOdczyt;
        QPushButton*& bZmiany;
        QPushButton*& bPrzywroc;
        std::unique_ptr<WindowToolBar>& toolBar;
        std::unique_ptr<WindowFeedback>& feedback;
    };
    PagesPresenter(AppContext& context, const FileLocations& locations, UnitSession& session, Widgets widgets);
    ~PagesPresenter() override;

    // The pages' operations, the session's part of them and the tool bar's actions on them.
    void buildOperations();
    // The programming pages and what works on them are built the first time they are needed
    // (the connection, a file loaded, the report); this builds them now if not yet built.
    void buildProgrammingPages();
    // The pages' parts that listen to the session leave it (before it goes).
    void leaveSession();

    void actionOdczytExecute();
    void actionKasowanieHistoriiExecute();
    // A settings file named on the command line, loaded as the toolbar's "Otwórz" loads a chosen one.
    void openSettingsFile(const QString& path);
    // Page 7, its tab and "Zmiany" while archived records wait for Zapis: the rows Zapis
    // writes, marked, and what it erases; without them, the marks go.
    void showRestoredRecords();

    SettingsFilesController& settingsFiles() { return *settingsFiles_; }
    UnsavedChanges* unsaved() const { return unsaved_.get(); }
    PulseDiagrams* pulseDiagrams() const { return pulseDiagrams_.get(); }

    // What is built with the pages, for the window's other parts.
    SettingsPages*& settingsPagesSlot() { return settingsPages_; }
    PendingChanges*& pendingSlot() { return pending_; }
    RemotesPage*& remotesPageSlot() { return remotesPage_; }

    // What the session tells the pages.
    bool writeConfirmed() override;
    void written() override;
    void memoryUnknown() override;

private:
    void showStatus(const QString& text, StatusTone tone);
    // Before a Zapis that erases taught remotes or tokens: the user names them gone, or
    // nothing is written.
    bool confirmErasingRecords();
    // The connection's read of the whole image, as the pages take it.
    void readWholeImage(const std::function<UnitOutcome()>& read);
    // The refusal of loading a file while no memory layout places the selected unit: true when refused.
    bool refuseLoadingWithoutLayout();
    void buildPageOperations();
    // What a Zapis takes from the pages, and what the window does after one that stopped part
    // way (pages_presenter_writes.cpp).
    void addWritePages(UnitSession::Pages& pages);
    void przywrocClicked();
    void odczytClicked();
    void buildReport();

    AppContext& context_;
    const FileLocations& locations_;
    UnitSession* const session_;
    QWidget& window_;
    ProgrammingPage*& programmingPage_;
    QPushButton*& btnKasowanieHistorii_;
    QPushButton*& bZapis_;
    QPushButton*& bOdczyt_;
    QPushButton*& bZmiany_;
    QPushButton*& bPrzywroc_;
    std::unique_ptr<WindowToolBar>& toolBar_;
    std::unique_ptr<WindowFeedback>& feedback_;

    std::unique_ptr<UnsavedChanges> unsaved_;
    std::unique_ptr<SettingsFilesController> settingsFiles_;
    std::unique_ptr<ReportAction> report_;
    std::unique_ptr<PulseDiagrams> pulseDiagrams_;
    std::unique_ptr<HistoryPageListener> historyListener_;
    std::unique_ptr<RemotesPageListener> remotesListener_;
    SettingsPages* settingsPages_ = nullptr;
    PendingChanges* pending_ = nullptr;
    RemotesPage* remotesPage_ = nullptr;
    bool restoredRowsShown_ = false;  // page 7 shows archived rows, not the unit's
    HistoryPage* historyPage_ = nullptr;
};

}  // namespace velmora
