// The main window's part of the service archive: the recorder fed by the unit session, the
// tool bar's "Archiwum", and what the Archiwum window asks of the main window.
#include "app/archive_presenter.h"

#include "app/programming_page.h"
#include "app/texts.h"
#include "app/window_archive.h"
#include "app/window_feedback.h"
#include "app/window_tool_bar.h"
#include "archive/archive_recorder.h"
#include "archive_ui/archive_window.h"
#include "config/image_codec.h"
#include "guards/layout_refusal.h"
#include "config/pending_changes.h"
#include "config/settings_pages.h"
#include "hid/hid_device.h"
#include "platform/dialogs.h"
#include "remotes/remote_records.h"
#include "remotes/remotes_page.h"
#include "report/report_action.h"
#include "session/unit_session.h"
#include "settings/settings_codec.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QWidget>

#include <span>

namespace velmora {

namespace {

// The macro only marks the texts for the translation files; they are translated when Shown is
// called, as no translator need be installed when these constants are set up.
const char* const kRestoreNeedsUnit =
    QT_TRANSLATE_NOOP("velmora::MainWindow", "Podłącz centralę, aby przywrócić na nią ustawienia z archiwum.");
const char* const kRestoreNeedsPassword =
    QT_TRANSLATE_NOOP("velmora::MainWindow", "Przywrócenie ustawień na centralę wymaga trybu programowania.\n"
                                             "Najpierw podaj hasło na stronie „Programowanie”.");
const char* const kRestoreNoLayout =
    QT_TRANSLATE_NOOP("velmora::MainWindow", "Przywrócenie ustawień z archiwum niemożliwe");
const char* const kRestored =
    QT_TRANSLATE_NOOP("velmora::MainWindow", "Ustawienia z archiwum czekają na zapis do centrali");
const char* const kRestoredWithRecords =
    QT_TRANSLATE_NOOP("velmora::MainWindow", "Ustawienia, piloty i tokeny z archiwum czekają na zapis do centrali");

// The window's texts, in the run's language.
QString Shown(const char* text)
{
    // The context must match the one in the macros above, or the lookup fails and the Polish
    // source text is shown.
    return QCoreApplication::translate("velmora::MainWindow", text);
}

// Fills a fresh image from offset 0 with the archived bytes. The span only borrows them, and their
// length is passed on unchecked.
DeviceImage ImageOf(const QByteArray& bytes)
{
    DeviceImage image;
    image.store(0, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size())));
    return image;
}

}  // namespace

ArchivePresenter::ArchivePresenter(AppContext& context, UnitSession& session, const QString& filesFolder, Parts parts)
    : context_(context),
      session_(&session),
      window_(parts.window),
      pageControl1_(parts.pageControl1),
      programmingPage_(parts.programmingPage),
      settingsPages_(parts.settingsPages),
      pending_(parts.pending),
      remotesPage_(parts.remotesPage),
      toolBar_(parts.toolBar),
      feedback_(parts.feedback),
      buildProgrammingPages_(std::move(parts.buildProgrammingPages)),
      showRestoredRecords_(std::move(parts.showRestoredRecords))
{
    // Runs last, since it already uses the session, the tool bar and the feedback set above.
    buildArchive(filesFolder);
}

void ArchivePresenter::showStatus(const QString& text, StatusTone tone)
{
    feedback_->showStatus(text, tone);
}

// Joins the archive to the session, the status line and the tool bar. The hooks and callbacks
// capture this, so the presenter must outlive every call made through them.
void ArchivePresenter::buildArchive(const QString& filesFolder)
{
    WindowArchive::Hooks hooks;
    hooks.showStatus = [this](const QString& text, StatusTone tone) { showStatus(text, tone); };
    // Gives nothing when no device is connected or its memory has not been read, so the archive
    // gets no empty image.
    hooks.unitImage = [this]() -> std::optional<UnitImage> {
        if (!session_->link().currentDevice() || session_->unitMemory().isEmpty())
            return std::nullopt;
        return UnitImage{session_->unitMemory(), session_->firmware()};
    };
    hooks.restore = [this](const QByteArray& image, const QString& firmware, bool withRecords) {
        restoreFromArchive(image, firmware, withRecords);
    };
    hooks.report = [this](const QByteArray& image, const QString& firmware) { reportFromArchive(image, firmware); };
    // The hooks are moved away here, so they must all be set by now.
    archive_ = new WindowArchive(context_.archive, context_.dialogs, std::move(hooks), window_);
    // Set only once archive_ exists, because the callback uses it without a check.
    feedback_->setToneShown([this](StatusTone tone) { archive_->statusShown(tone); });
    archive_->setPositionFile(filesFolder + QStringLiteral("Velmora.ini"));
    // There may be no recorder; otherwise it takes its time from the run's clock, which tests can
    // replace.
    if (archive::Recorder* recorder = archive_->recorder())
        recorder->setTimeSource(&context_.time);
    session_->setRecorder([this](archive::Entry entry) { archive_->record(std::move(entry)); });
    // A new unit first ends the previous connection for the archive, then announces the change. A
    // release, below, only announces the change. With archive_ as the context object, Qt drops
    // these connections when it is destroyed.
    QObject::connect(&session_->connection(), &Connection::unitConnected, archive_, [this] {
        archive_->connectionEnded();
        archive_->unitChanged();
    });
    QObject::connect(&session_->connection(), &Connection::unitReleased, archive_, &WindowArchive::unitChanged);
    // The unit that records were restored for is gone, and the records with it.
    QObject::connect(&session_->connection(), &Connection::unitReleased, &window_, [this] {
        if (remotesPage_)
            showRestoredRecords();
    });

    // Beside the report: both are about what was done to a unit.
    toolBar_->addBeforeSettings(archive_->action(), "B_Archiwum");
    // Left to the end, when the tone callback is already in place.
    if (!context_.archive.problem.isEmpty())
        showStatus(context_.archive.problem, StatusTone::Warning);
}

// Four checks come first: a connected device, programming mode, a known layout and the session's
// own verdict on the firmware. Each one shows its reason and returns, so the session, the pending
// changes and the pages are not touched by a refused restore.
void ArchivePresenter::restoreFromArchive(const QByteArray& image, const QString& firmware, bool withRecords)
{
    if (!session_->link().currentDevice()) {
        context_.dialogs.message(Dialogs::Icon::Warning, kWarningTitle, Shown(kRestoreNeedsUnit));
        return;
    }
    if (!session_->programming()) {
        context_.dialogs.message(Dialogs::Icon::Warning, kWarningTitle, Shown(kRestoreNeedsPassword));
        return;
    }
    if (RefuseWithoutLayout(session_->map(), Shown(kRestoreNoLayout), context_.dialogs,
                            [this](const QString& text, StatusTone tone) { showStatus(text, tone); }))
        return;
    if (const std::optional<QString> refusal = session_->restoreRefusal(firmware)) {
        context_.dialogs.message(Dialogs::Icon::Warning, kWarningTitle, *refusal);
        return;
    }
    // The session gets the image first: DecodeImage below takes no image argument, so it relies on
    // what is already held. The pages in turn must be built before they are decoded into and
    // selected.
    session_->restoreFrom(image, firmware, withRecords);
    // As a settings file is opened: the pages show the archived settings as changes to what
    // the unit holds, and Zapis takes them (with its guard).
    buildProgrammingPages();
    pending_->decodeFile([this] { settingsPages_->codec().DecodeImage(false); });
    // Indexes count from 0: the second tab of pageControl1_, then the first of the programming
    // pages.
    pageControl1_->setCurrentIndex(1);
    programmingPage_->pages()->setCurrentIndex(0);
    showStatus(Shown(withRecords ? kRestoredWithRecords : kRestored), StatusTone::Information);
    // The request arrives through the archive's hook, so another window may be in front. raise()
    // changes the stacking and activateWindow() asks for the keyboard focus.
    window_.raise();
    window_.activateWindow();
}

// Works from the archived bytes alone, so unlike a restore it needs neither a connected unit nor
// programming mode.
void ArchivePresenter::reportFromArchive(const QByteArray& image, const QString& firmware)
{
    // A map of its own, chosen by the archived firmware: the session's map belongs to the
    // connected unit, which may have another layout.
    MemoryMap map;
    map.select(firmware.toStdString());
    if (RefuseWithoutLayout(map, texts::kReportNoLayout, context_.dialogs,
                            [this](const QString& text, StatusTone tone) { showStatus(text, tone); }))
        return;
    const DeviceImage archived = ImageOf(image);
    // The callback borrows archived, map and firmware by reference, so it must not be run after
    // this method returns. Settings and records are decoded with the same map, which keeps both
    // parts of the report to one layout.
    ReportAction report(context_.dialogs, context_.time, [&] {
        ReportData data;
        data.firmware = firmware;
        data.settings = AsPagesShow(DecodeSettings(archived, map));
        data.records = ListRemotesAndTokens(archived, map);
        return data;
    });
    report.execute();
}

}  // namespace velmora
