#include "app/main_window.h"

#include "access/password_change_action.h"
#include "access/password_file.h"
#include "app/archive_presenter.h"
#include "app/connection_presenter.h"
#include "app/dialog_folders.h"
#include "app/pages_presenter.h"
#include "app/programming_page.h"
#include "app/screen_fit.h"
#include "app/texts.h"
#include "app/unsaved_changes.h"
#include "app/window_archive.h"
#include "app/window_placement.h"
#include "app/window_tool_bar.h"
#include "app/window_feedback.h"
#include "config/pulse_diagrams.h"
#include "config/settings_files_controller.h"
#include "report/report_action.h"
#include "hid/hid_controller.h"
#include "link/link.h"
#include "monitor/monitoring_page.h"
#include "monitor/silence_notice.h"
#include "platform/dialogs.h"
#include "widgets/paint_hold.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace velmora {

MainWindow::MainWindow(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      context_(context),
      locations_(ResolveFileLocations(context.exeDir, context.dataDir, context.userConfigDir))
{
    setObjectName(QStringLiteral("Form1"));
    controller_ = std::make_unique<hid::HidController>(context_.backend, this);
    session_ = std::make_unique<UnitSession>(
        *controller_, context_.time, context_.dialogs, UnitSession::StatusFn(), UnitSession::OpenFailureFn(),
        Connection::Mode::Watching, this);
    pages_ = std::make_unique<PagesPresenter>(
        context_, locations_, *session_,
        PagesPresenter::Widgets{*this, programmingPage_, btnKasowanieHistorii_, bZapis_, bOdczyt_, bZmiany_, bPrzywroc_,
                                toolBar_, feedback_});
    connection_ = std::make_unique<ConnectionPresenter>(
        context_, *session_,
        ConnectionPresenter::Widgets{paintHold_, label1_, panels_, staticText1_, pageControl1_, monitoringPage_,
                                     programmingPage_, pages_->settingsPagesSlot(), headerControl1_, btnKasowanieHistorii_, bZapis_,
                                     bOdczyt_, bZmiany_, bPrzywroc_, toolBar_, feedback_},
        [this] { pages_->buildProgrammingPages(); });
    buildUi();
    placeControls();
    feedback_ = std::make_unique<WindowFeedback>(*this, *staticText1_, *progressBar1_);
    session_->addObserver(feedback_.get());

    // The connection shows the monitoring page and then waits for the unit's replies: the
    // window is painted once, when the sequence is over, not at every wait.
    paintHold_ = new PaintHold(*this, this);
    connect(&session_->connection(), &Connection::unitConnected, paintHold_, &PaintHold::release);
    // The status line says when the lamps stop following a unit that should be reporting.
    new SilenceNotice(
        *monitoringPage_, *staticText1_,
        [this](const QString& text, const QColor& colour) { feedback_->showStatusInColour(text, colour); },
        [this] { return session_->link().currentDevice() && connection_->monitoringWanted(); }, this);
    // Each part listens in this order: the status line, the connection state, the pages.
    session_->addObserver(connection_.get());
    pages_->buildOperations();
    archivePresenter_ = std::make_unique<ArchivePresenter>(
        context_, *session_, locations_.filesFolder,
        ArchivePresenter::Parts{*this, pageControl1_, programmingPage_, pages_->settingsPagesSlot(), pages_->pendingSlot(),
                                pages_->remotesPageSlot(), toolBar_, feedback_, [this] { pages_->buildProgrammingPages(); },
                                [this] { pages_->showRestoredRecords(); }});
    archive_ = &archivePresenter_->archive();
    feedback_->setTransferButtons({bOdczyt_, bZapis_, btnKasowanieHistorii_, bZmiany_, bPrzywroc_});
    new ScreenFit(*this);
}

MainWindow::~MainWindow()
{
    // The pages' listeners leave the session, and the connection refers to the controller and
    // the link; end it first.
    pages_->leaveSession();
    session_.reset();
    controller_.reset();
}

// ---------------------------------------------------------------------------------------
// Building the window





// ---------------------------------------------------------------------------------------
// Start-up and shutdown

bool MainWindow::formCreate()
{
    setWindowTitle(texts::kAppTitle);
    label1_->setText(connection_->waitingMessage());
    pageControl1_->hide();

    monitoringPage_->powerNote()->setText(texts::Shown(texts::kExternalPowerNote));

    // Placed before it is shown, so that a window manager puts the frame where it was and
    // the window never jumps.
    const QString iniPath = locations_.filesFolder + QStringLiteral("Velmora.ini");
    const bool iniExists = QFileInfo::exists(iniPath);
    std::optional<QPoint> storedPosition;
    UiState state;
    if (iniExists) {
        state = ReadUiStateFile(iniPath);
        storedPosition = QPoint(state.left.value_or(0), state.top.value_or(0));
    }
    // A copy that keeps its files away from its executable is an installed one.
    const bool installedCopy = locations_.filesFolder != context_.exeDir;
    const QString documents = installedCopy ? UserDocumentsFolder() : QString();
    pages_->settingsFiles().setSaveFolder(DialogStartFolder(state.savePath, context_.exeDir, installedCopy, documents));
    pages_->settingsFiles().setOpenFolder(DialogStartFolder(state.openPath, context_.exeDir, installedCopy, documents));
    placeWindow(storedPosition);
    const QPoint placed = pos();
    show();
    // Where the frame is known as soon as the window is shown, centring counts it.
    if (frameGeometry().size() != size())
        placeWindow(storedPosition);
    else
        KeepFrameAt(*this, placed);
    QString error;
    // The window is up by now: the status line tells the fitter without stopping him.
    if (!iniExists && !WriteUiStateFile(iniPath, saveDialogFolder(), openDialogFolder(), pos().y(), pos().x(), &error))
        showStatus(tr("Nie można zapisać pliku Velmora.ini."), StatusTone::Error);


    const std::optional<QByteArray> stored = LoadPasswordFile(locations_.filesFolder, context_.dialogs);
    if (!stored)
        return false;
    storedPassword_ = *stored;
    if (pages_->pulseDiagrams())
        pages_->pulseDiagrams()->clearFlags();
    return true;
}

QString MainWindow::saveDialogFolder() const
{
    return pages_->settingsFiles().saveFolder();
}

QString MainWindow::openDialogFolder() const
{
    return pages_->settingsFiles().openFolder();
}

void MainWindow::placeWindow(std::optional<QPoint> stored)
{
    // The window beside has a frame like this one's.
    const int decoration = frameGeometry().width() - width();
    move(PlaceOnScreens(stored, frameGeometry().size(), besideRoom_ > 0 ? besideRoom_ + decoration : 0));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        // Already closing (a second close while the first waits for the unit).
        event->ignore();
        return;
    }
    closing_ = true;
    if (pages_->unsaved() && !pages_->unsaved()->confirm(UnsavedChanges::Leaving::Close)) {
        closing_ = false;
        event->ignore();
        return;
    }
    // Entries the archive has not taken would go with the program.
    if (archive_ && !archive_->confirmClose()) {
        closing_ = false;
        event->ignore();
        return;
    }
    formClose();
    event->accept();
    archive_->mainWindowClosed();
}

void MainWindow::formClose()
{
    session_->setMonitoring(false);
    const QString iniPath = locations_.filesFolder + QStringLiteral("Velmora.ini");
    QString error;
    // The window is going away, so only a box can say that the folders and position are lost.
    if (!WriteUiStateFile(iniPath, saveDialogFolder(), openDialogFolder(), pos().y(), pos().x(), &error)) {
        context_.dialogs.message(Dialogs::Icon::Error, kErrorTitle,
                                 tr("Nie można zapisać pliku %1.\n%2").arg(iniPath, error));
    }
    // A missing password file ends the application here, which is closing anyway.
    SavePasswordFile(locations_.filesFolder, storedPassword_, context_.dialogs);
}

void MainWindow::actionUstawieniaExecute()
{
    ChangeProgrammerPassword(this, storedPassword_, context_.dialogs, runPasswordDialog_);
}

void MainWindow::enterProgrammingModeFromPrompt()
{
    // The typed text and the stored password both go to the session; the window compares nothing
    // itself.
    session_->enterProgramming(storedPassword_, programmingPage_->passwordEdit()->text());
}

void MainWindow::actionWyjscieExecute()
{
    // close() goes through closeEvent, so leaving this way also asks about unsaved changes and
    // saves the window's state.
    close();
}

// ---------------------------------------------------------------------------------------
// Status line and pages

void MainWindow::showStatus(const QString& text, StatusTone tone)
{
    feedback_->showStatus(text, tone);
}

// ---------------------------------------------------------------------------------------
// Transfers

void MainWindow::actionOdczytExecute()
{
    pages_->actionOdczytExecute();
}

void MainWindow::actionKasowanieHistoriiExecute()
{
    pages_->actionKasowanieHistoriiExecute();
}

void MainWindow::buildProgrammingPages()
{
    pages_->buildProgrammingPages();
}

void MainWindow::openSettingsFile(const QString& path)
{
    pages_->openSettingsFile(path);
}

void MainWindow::restoreFromArchive(const QByteArray& image, const QString& firmware, bool withRecords)
{
    archivePresenter_->restoreFromArchive(image, firmware, withRecords);
}

void MainWindow::reportFromArchive(const QByteArray& image, const QString& firmware)
{
    archivePresenter_->reportFromArchive(image, firmware);
}

}  // namespace velmora
