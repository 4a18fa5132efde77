// The main window's programming pages, built when first needed, and what works on them: the
// pages' codec, the pending changes, the files, the report, the remotes and the transfers.
#include "app/pages_presenter.h"

#include "app/keyboard_access.h"
#include "app/programming_page.h"
#include "app/texts.h"
#include "app/unsaved_changes.h"
#include "app/window_feedback.h"
#include "app/window_tool_bar.h"
#include "config/image_codec.h"
#include "guards/layout_refusal.h"
#include "config/pending_changes.h"
#include "config/pulse_diagrams.h"
#include "config/settings_files_controller.h"
#include "config/settings_pages.h"
#include "session/transfer_controller.h"
#include "hid/hid_device.h"
#include "history/history_page.h"
#include "monitor/monitoring_page.h"
#include "platform/dialogs.h"
#include "remotes/remote_records.h"
#include "remotes/remotes_page.h"
#include "remotes/remotes_window_view.h"
#include "app/page_listeners.h"
#include "report/report_action.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace velmora {

PagesPresenter::PagesPresenter(AppContext& context, const FileLocations& locations, UnitSession& session,
                               Widgets widgets)
    : context_(context),
      locations_(locations),
      session_(&session),
      window_(widgets.window),
      programmingPage_(widgets.programmingPage),
      btnKasowanieHistorii_(widgets.btnKasowanieHistorii),
      bZapis_(widgets.bZapis),
      bOdczyt_(widgets.bOdczyt),
      bZmiany_(widgets.bZmiany),
      bPrzywroc_(widgets.bPrzywroc),
      toolBar_(widgets.toolBar),
      feedback_(widgets.feedback)
{
}

PagesPresenter::~PagesPresenter() = default;

void PagesPresenter::leaveSession()
{
    historyListener_.reset();
    remotesListener_.reset();
}

void PagesPresenter::showStatus(const QString& text, StatusTone tone)
{
    feedback_->showStatus(text, tone);
}

void PagesPresenter::buildProgrammingPages()
{
    if (settingsPages_)
        return;
    // Created in the order the window had them in: the Tab key visits the pages before the
    // bottom buttons, which are put back after the pages' controls.
    const std::vector<QWidget*> after = FocusableAfter(window_, *programmingPage_);
    settingsPages_ = new SettingsPages(session_->image(), session_->map(), context_.time, &window_);
    remotesPage_ = new RemotesPage;
    historyPage_ = new HistoryPage;
    std::array<QWidget*, ProgrammingPage::kPageCount> pages{};
    for (int i = 0; i < SettingsPages::kCount; ++i)
        pages[static_cast<std::size_t>(i)] = settingsPages_->page(i);
    pages[6] = remotesPage_;
    pages[7] = historyPage_;
    programmingPage_->setPages(pages);
    MoveToEndOfFocusChain(window_, after);

    const SettingsControls& controls = settingsPages_->controls();
    remotesPage_->scenarioNote1()->setText(texts::Shown(texts::kStaticText2));
    remotesPage_->scenarioNote2()->setText(texts::Shown(texts::kStaticText3));
    remotesPage_->teachRemotesButton()->setToolTip(texts::Shown(texts::kTeachRemotesHint));
    remotesPage_->teachTokensButton()->setToolTip(texts::Shown(texts::kTeachTokensHint));
    controls.antiHijackDelayNote->setText(texts::Shown(texts::kAntiHijackDelayNote));
    controls.sequentialWarning->setText(texts::Shown(texts::kSequentialTurnSignalsWarning));

    buildPageOperations();
    feedback_->setTransferButtons({bOdczyt_, bZapis_, remotesPage_->teachRemotesButton(),
                                   remotesPage_->eraseRemotesButton(), remotesPage_->teachTokensButton(),
                                   remotesPage_->eraseTokensButton(), btnKasowanieHistorii_, bZmiany_, bPrzywroc_});
}

void PagesPresenter::buildPageOperations()
{
    ImageCodec& codec = settingsPages_->codec();
    codec.setDialogs(&context_.dialogs);
    codec.setHooks({
        [this] {
            remotesPage_->showRecords(ListRemotesAndTokens(session_->image(), session_->map()));
            showRestoredRecords();
        },
        [this](bool second) { remotesPage_->setScenarioSecond(second); },
        [this] { return remotesPage_->scenarioSecond(); },
        [this] { session_->listHistory(); },
        [this](const Settings& held) { pending_->imageDecoded(held); },
    });
    pending_ = new PendingChanges(
        *programmingPage_->badgePages(), [&codec] { return codec.collectSettings(); },
        [&codec](const Settings& settings) { codec.showSettings(settings); }, &window_);
    connect(bZmiany_, &QPushButton::clicked, this, [this] {
        pending_->refresh();
        context_.dialogs.message(Dialogs::Icon::Information, texts::Shown(texts::kPendingChangesTitle), pending_->listText());
    });
    connect(bPrzywroc_, &QPushButton::clicked, this, &PagesPresenter::przywrocClicked);
    unsaved_ = std::make_unique<UnsavedChanges>(
        *pending_, context_.dialogs,
        [this] { return session_->programming() && session_->link().currentDevice() && bZapis_->isEnabled(); },
        [this] { return session_->writeShown(); });
    connect(bOdczyt_, &QPushButton::clicked, this, &PagesPresenter::odczytClicked);

    pulseDiagrams_ = std::make_unique<PulseDiagrams>(locations_.picturesFolder, context_.dialogs,
                                                     settingsPages_->unlockDiagram(), settingsPages_->lockDiagram());
    connect(settingsPages_, &SettingsPages::pulseDiagramRequested, this,
            [this](int number, int which) { pulseDiagrams_->showPulseDiagram(number, which); });

    historyListener_ = std::make_unique<HistoryPageListener>(*session_, *historyPage_);
    remotesListener_ = std::make_unique<RemotesPageListener>(*session_, window_, *remotesPage_);
    // Teaching or erasing changes what archived records waiting for Zapis would erase.
    const auto followRestore = [this](UnitOutcome outcome) {
        if (session_->recordsPending())
            showRestoredRecords();
        return outcome;
    };
    BindRemotesPage(*remotesPage_, {[this, followRestore](RecordKind kind) { return followRestore(session_->teach(kind)); },
                                    [this, followRestore](RecordKind kind) { return followRestore(session_->erase(kind)); }});
}

void PagesPresenter::buildOperations()
{
    // The programming pages are built when first needed: by the connection, which decodes
    // what the unit holds into them, or by a file loaded into them.
    const auto decode = [this](bool rebuildEventList) {
        buildProgrammingPages();
        settingsPages_->codec().DecodeImage(rebuildEventList);
    };
    const auto encode = [this] {
        buildProgrammingPages();
        return settingsPages_->codec().EncodeImage();
    };

    UnitSession::Pages pages;
    pages.decode = decode;
    pages.encode = encode;
    pages.connectionRead = [this](const std::function<UnitOutcome()>& read) { readWholeImage(read); };
    addWritePages(pages);
    session_->setPages(std::move(pages));
    session_->addObserver(this);
    connect(bZapis_, &QPushButton::clicked, this, [this] { session_->writeShown(); });
    connect(toolBar_->read(), &QAction::triggered, this, &PagesPresenter::actionOdczytExecute);
    connect(toolBar_->write(), &QAction::triggered, this, [this] { session_->writeUnguarded(); });

    // Nothing on the pages belongs to a unit whose firmware has no memory layout: its image
    // is saved to a file as it was read.
    const auto encodeForFile = [this, encode] { return !session_->map().placesSelectedUnit() || encode(); };
    // A loaded file is shown as changes to what the unit holds.
    const auto decodeFile = [this, decode](bool rebuildEventList) {
        buildProgrammingPages();
        pending_->decodeFile([&] { decode(rebuildEventList); });
    };
    settingsFiles_ =
        std::make_unique<SettingsFilesController>(session_->image(), context_.dialogs, decodeFile, encodeForFile);
    settingsFiles_->placeUnitBy(session_->map());
    connect(toolBar_->open(), &QAction::triggered, this, [this] {
        if (!refuseLoadingWithoutLayout())
            settingsFiles_->actionOpeAlarmSettingsExecute();
    });
    connect(toolBar_->save(), &QAction::triggered, this, [this] { settingsFiles_->actionSaveAlarmSettingsExecute(); });

    connect(toolBar_->clearHistory(), &QAction::triggered, this, &PagesPresenter::actionKasowanieHistoriiExecute);
    connect(btnKasowanieHistorii_, &QPushButton::clicked, this, &PagesPresenter::actionKasowanieHistoriiExecute);
    buildReport();
}

void PagesPresenter::actionOdczytExecute()
{
    session_->readUnguarded();
}

void PagesPresenter::actionKasowanieHistoriiExecute()
{
    buildProgrammingPages();
    session_->clearHistory();
}

void PagesPresenter::buildReport()
{
    report_ = std::make_unique<ReportAction>(context_.dialogs, context_.time, [this] {
        ReportData data;
        if (const hid::HidDevice* device = session_->link().currentDevice()) {
            data.product = device->info().product;
            data.manufacturer = device->info().manufacturer;
            data.devicePath = QString::fromStdString(device->info().path);
        }
        buildProgrammingPages();
        data.firmware = session_->firmware();
        data.settings = settingsPages_->codec().collectSettings();
        data.records = ListRemotesAndTokens(session_->image(), session_->map());
        data.history = historyPage_->listedEvents();
        return data;
    });
    // The pages of a unit whose firmware has no memory layout show nothing of it.
    connect(toolBar_->report(), &QAction::triggered, this, [this] {
        if (!RefuseWithoutLayout(session_->map(), texts::Shown(texts::kReportNoLayout), context_.dialogs,
                                 [this](const QString& text, StatusTone tone) { showStatus(text, tone); })) {
            // The report's dialog starts where the settings' save dialog does.
            report_->setFolder(settingsFiles_->saveFolder());
            report_->execute();
        }
    });
}

// ---------------------------------------------------------------------------------------
// What the session tells of its operations: shown on the status bar and the pages, once built.

void PagesPresenter::readWholeImage(const std::function<UnitOutcome()>& read)
{
    buildProgrammingPages();
    unsaved_->connectionRead(read);
}

// The unit holds what the pages showed when Zapis was pressed (see pages.capture).
void PagesPresenter::written()
{
    if (!pending_)
        return;
    pending_->written();
    showRestoredRecords();
}

}  // namespace velmora
