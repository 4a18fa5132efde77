#pragma once

#include "app/app_context.h"
#include "app/ui_state_file.h"
#include "link/connection.h"
#include "monitor/radio_code.h"
#include "monitor/status_report.h"
#include "session/unit_session.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "startup/file_locations.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace velmora {

class ArchivePresenter;
class ConnectionPresenter;
class Link;
class HistoryPage;
class MonitoringPage;
class PaintHold;
class PulseDiagrams;
class RemotesPage;
class PagesPresenter;
class ReportAction;
class SettingsFilesController;
class PendingChanges;
class SettingsPages;
class TransferController;
class UnsavedChanges;
class WindowArchive;
class WindowFeedback;
class WindowToolBar;
struct HistoryContext;
class ProgrammingPage;
class TUstawieniaBox;
namespace hid {
class HidController;
}

// The main window: the tool bar, the monitoring and programming pages, the bottom buttons,
// the status bar with the status line, laid out; the session of one run (DeviceImage,
// MemoryMap, the link), and the presenters that each own a part: the connection state
// (waiting for a unit, unit connected, programming mode), the programming pages and what
// works on them, and the archive.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(AppContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence; false when the application must end at once.
    bool formCreate();
    // A settings file named on the command line, loaded as the toolbar's "Otwórz" loads a chosen one.
    void openSettingsFile(const QString& path);

    void showStatus(const QString& text, StatusTone tone);

    UnitSession& session() { return *session_; }
    DeviceImage& deviceImage() { return session_->image(); }
    const MemoryMap& memoryMap() const { return session_->map(); }
    Link& link() { return session_->link(); }
    Connection& connection() { return session_->connection(); }
    const UnitState& unitState() const { return session_->state(); }
    UnitClock unitClock() const { return session_->clock(); }
    const ReceivedCode& receivedCode() const { return session_->receivedCode(); }
    const QByteArray& storedPassword() const { return storedPassword_; }

    // How the password-change dialog is run; tests drive it without blocking.
    void setPasswordDialogRunner(std::function<int(TUstawieniaBox&)> run) { runPasswordDialog_ = std::move(run); }

    // The width (the gap included) of a window that opens at this one's right once it is up: a
    // first start, with no position stored, makes room for it where the screen holds both.
    void setBesideRoom(int width) { besideRoom_ = width; }

    // Where this run keeps Velmora.ini and Tarnopas.bin, and where it takes the pictures from.
    const FileLocations& fileLocations() const { return locations_; }

    // Where the save and open dialogs start now, as Velmora.ini will keep it.
    QString saveDialogFolder() const;
    QString openDialogFolder() const;

    // Operations behind the actions and buttons.
    void actionOdczytExecute();
    void actionKasowanieHistoriiExecute();
    void actionWyjscieExecute();
    void actionUstawieniaExecute();
    void enterProgrammingModeFromPrompt();

    // The programming pages and what works on them are built the first time they are needed
    // (the connection, a file loaded, the report); this builds them now if not yet built.
    void buildProgrammingPages();

    // The service archive of this run: its recorder, its window and the tool bar's "Archiwum".
    WindowArchive& archive() { return *archive_; }
    // What the Archiwum window asks: the archived settings (and, withRecords, the remote and
    // token records) put on the pages as changes the next Zapis makes; only in programming mode,
    // and only onto a unit of the archived firmware's layout.
    void restoreFromArchive(const QByteArray& image, const QString& firmware, bool withRecords);
    // The settings report of an archived image.
    void reportFromArchive(const QByteArray& image, const QString& firmware);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void buildToolBar();
    void buildStatusBar();
    void placeControls();
    // Without a stored position (the first run) the window is centred, alone or with the
    // window beside it.
    void placeWindow(std::optional<QPoint> stored);
    void formClose();


    AppContext& context_;
    FileLocations locations_;
    std::unique_ptr<hid::HidController> controller_;
    // The unit and everything known of it; the window is one face of it.
    std::unique_ptr<UnitSession> session_;
    std::unique_ptr<WindowFeedback> feedback_;
    std::unique_ptr<PagesPresenter> pages_;
    std::unique_ptr<ConnectionPresenter> connection_;
    std::unique_ptr<ArchivePresenter> archivePresenter_;
    WindowArchive* archive_ = nullptr;

    int besideRoom_ = 0;
    QByteArray storedPassword_;
    std::function<int(TUstawieniaBox&)> runPasswordDialog_;
    bool closing_ = false;

    std::unique_ptr<WindowToolBar> toolBar_;
    QFrame* panel11_ = nullptr;
    QLabel* label1_ = nullptr;
    QTabWidget* pageControl1_ = nullptr;
    MonitoringPage* monitoringPage_ = nullptr;
    PaintHold* paintHold_ = nullptr;
    ProgrammingPage* programmingPage_ = nullptr;
    QFrame* headerControl1_ = nullptr;
    QPushButton* btnKasowanieHistorii_ = nullptr;
    QPushButton* bZapis_ = nullptr;
    QPushButton* bOdczyt_ = nullptr;
    QPushButton* bZmiany_ = nullptr;    // what a write will change
    QPushButton* bPrzywroc_ = nullptr;  // back to the settings last read
    QFrame* statusBar1_ = nullptr;
    QLabel* panels_[3] = {};
    QLabel* staticText1_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
};

}  // namespace velmora
