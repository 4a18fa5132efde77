// The main window's part of the service archive: the recorder fed by the unit session, the
// tool bar's "Archiwum", and what the Archiwum window asks of the main window.
#include "app/main_window.h"

#include "app/programming_page.h"
#include "app/texts.h"
#include "app/window_archive.h"
#include "app/window_feedback.h"
#include "app/window_tool_bar.h"
#include "archive/archive_recorder.h"
#include "archive_ui/archive_window.h"
#include "config/image_codec.h"
#include "config/layout_refusal.h"
#include "config/pending_changes.h"
#include "config/settings_pages.h"
#include "hid/hid_device.h"
#include "platform/dialogs.h"
#include "remotes/remote_records.h"
#include "remotes/remotes_page.h"
#include "remotes/restored_records.h"
#include "report/report_action.h"
#include "settings/settings_codec.h"

#include <QTabWidget>

#include <span>

namespace velmora {

namespace {

const QString kRestoreNeedsUnit = QStringLiteral("Podłącz centralę, aby przywrócić na nią ustawienia z archiwum.");
const QString kRestoreNeedsPassword =
    QStringLiteral("Przywrócenie ustawień na centralę wymaga trybu programowania.\n"
                   "Najpierw podaj hasło na stronie „Programowanie”.");
const QString kRestoreNoLayout = QStringLiteral("Przywrócenie ustawień z archiwum niemożliwe");
const QString kRestored = QStringLiteral("Ustawienia z archiwum czekają na zapis do centrali");
const QString kRestoredWithRecords =
    QStringLiteral("Ustawienia, piloty i tokeny z archiwum czekają na zapis do centrali");

// Page 7: "&7 Piloty i tokeny".
constexpr int kRecordsPage = 7;
const QString kEmptySlot = QStringLiteral("puste miejsce");
const QString kRestoreErases = QStringLiteral("Zapis usunie z centrali: %1 (przestaną działać).");
const QString kEraseQuestionTitle = QStringLiteral("Zapis pilotów");
const QString kEraseQuestion = QStringLiteral("Zapis pilotów i tokenów z archiwum usunie z centrali:\n    %1\n"
                                              "Przestaną działać w tym samochodzie.\n\nZapisać mimo to?");
const QString kEraseAnswer = QStringLiteral("Zapisz");
const QString kKeepAnswer = QStringLiteral("Anuluj");

// Puts the archived bytes into a fresh DeviceImage from offset 0, so that the settings decoder and
// the record listing can read an archive as they read a unit. The cast is needed because
// QByteArray holds char and the image takes std::uint8_t.
DeviceImage ImageOf(const QByteArray& bytes)
{
    DeviceImage image;
    image.store(0, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size())));
    return image;
}

}  // namespace

// Joins the archive to this window through callbacks. archive_ has to be created before the tone,
// recorder and connection callbacks are installed, because they use it without a null check.
void MainWindow::buildArchive()
{
    WindowArchive::Hooks hooks;
    hooks.showStatus = [this](const QString& text, StatusTone tone) { showStatus(text, tone); };
    // Gives nothing without a device, and also when a device is present but the session holds no
    // memory for it, so an empty image is never handed out.
    hooks.unitImage = [this]() -> std::optional<UnitImage> {
        if (!session_->link().currentDevice() || session_->unitMemory().isEmpty())
            return std::nullopt;
        return UnitImage{session_->unitMemory(), session_->firmware()};
    };
    hooks.restore = [this](const QByteArray& image, const QString& firmware, bool withRecords) {
        restoreFromArchive(image, firmware, withRecords);
    };
    hooks.report = [this](const QByteArray& image, const QString& firmware) { reportFromArchive(image, firmware); };
    archive_ = new WindowArchive(context_.archive, context_.dialogs, std::move(hooks), *this);
    feedback_->setToneShown([this](StatusTone tone) { archive_->statusShown(tone); });
    archive_->setPositionFile(locations_.filesFolder + QStringLiteral("Velmora.ini"));
    // There may be no recorder, so it is tested before it gets the clock the rest of the window
    // uses.
    if (archive::Recorder* recorder = archive_->recorder())
        recorder->setTimeSource(&context_.time);
    session_->setRecorder([this](archive::Entry entry) { archive_->record(std::move(entry)); });
    // connectionEnded comes before unitChanged here, while a release calls unitChanged alone. With
    // archive_ as the context object, Qt drops the connection when archive_ is destroyed.
    connect(&session_->connection(), &Connection::unitConnected, archive_, [this] {
        archive_->connectionEnded();
        archive_->unitChanged();
    });
    connect(&session_->connection(), &Connection::unitReleased, archive_, &WindowArchive::unitChanged);
    // The unit that records were restored for is gone, and the records with it.
    connect(&session_->connection(), &Connection::unitReleased, this, [this] {
        // The programming pages are built on first need, so a unit can leave before they exist,
        // and showRestoredRecords uses remotesPage_ unchecked.
        if (remotesPage_)
            showRestoredRecords();
    });

    // Beside the report: both are about what was done to a unit.
    toolBar_->addBeforeSettings(archive_->action(), "B_Archiwum");
    if (!context_.archive.problem.isEmpty())
        showStatus(context_.archive.problem, StatusTone::Warning);
}

// Each refusal returns before the session or the pages are touched, so a refused restore leaves
// pending changes as they were. Nothing is sent to the unit by the steps here; the archived values
// wait for a write.
void MainWindow::restoreFromArchive(const QByteArray& image, const QString& firmware, bool withRecords)
{
    if (!session_->link().currentDevice()) {
        context_.dialogs.message(Dialogs::Icon::Warning, kWarningTitle, kRestoreNeedsUnit);
        return;
    }
    if (!session_->programming()) {
        context_.dialogs.message(Dialogs::Icon::Warning, kWarningTitle, kRestoreNeedsPassword);
        return;
    }
    // This looks at the layout selected for the session's own unit; the archive's firmware is
    // judged by the next check.
    if (RefuseWithoutLayout(session_->map(), kRestoreNoLayout, context_.dialogs,
                            [this](const QString& text, StatusTone tone) { showStatus(text, tone); }))
        return;
    if (const std::optional<QString> refusal = session_->restoreRefusal(firmware)) {
        context_.dialogs.message(Dialogs::Icon::Warning, kWarningTitle, *refusal);
        return;
    }
    session_->restoreFrom(image, firmware, withRecords);
    // As a settings file is opened: the pages show the archived settings as changes to what
    // the unit holds, and Zapis takes them (with its guard).
    buildProgrammingPages();
    // pending_ and settingsPages_ are used unchecked, so the pages have to be built by now, and
    // restoreFrom has to come before the decoding that shows its result.
    pending_->decodeFile([this] { settingsPages_->codec().DecodeImage(false); });
    // Index 1 is the programming tab, added after the monitoring one, and index 0 below is the
    // first page inside it.
    pageControl1_->setCurrentIndex(1);
    programmingPage_->pages()->setCurrentIndex(0);
    showStatus(withRecords ? kRestoredWithRecords : kRestored, StatusTone::Information);
    raise();
    activateWindow();
}

// Redraws the records page from the session's current restore. The marks of all rows of both kinds
// are cleared first, so a repeated call leaves no mark from an earlier restore. Rows are numbered
// from 1 to kRecordSlots inclusive.
void MainWindow::showRestoredRecords()
{
    const std::optional<RecordsRestore> restore = session_->recordsRestore();
    for (const RecordKind kind : {RecordKind::Remote, RecordKind::Token}) {
        for (int row = 1; row <= kRecordSlots; ++row)
            remotesPage_->markRow(kind, row, false);
    }
    // The unit's own rows are listed again only if archived ones were on show; otherwise the list
    // is left alone. The note and the pending lines of page 7 are emptied in both cases.
    if (!restore) {
        // Written, put back or gone with the unit: the rows are the unit's again.
        if (restoredRowsShown_)
            remotesPage_->showRecords(ListRemotesAndTokens(session_->image(), session_->map()));
        restoredRowsShown_ = false;
        remotesPage_->setRecordsNote({});
        pending_->setOtherChanges(kRecordsPage, {}, {});
        return;
    }
    remotesPage_->showRecords(restore->rows);
    restoredRowsShown_ = true;
    for (const RecordsRestore::RowChange& c : restore->changes) {
        // The mark tells what the slot held before the restore: an empty description becomes
        // "puste miejsce", any other gets the row's prefix in front.
        const std::string held = DescribeRecord(c.before.serialWord, c.before.counter);
        remotesPage_->markRow(c.kind, c.row, true,
                              held.empty() ? kEmptySlot : QString::fromStdString(RowPrefix(c.row) + held));
    }
    // Erased names A and B give "Zapis usunie z centrali: A, B (przestaną działać)." With no names
    // the note stays empty, and so does the warning list passed to pending_.
    const QStringList erased = restore->erasedNames();
    const QString note = erased.isEmpty() ? QString() : kRestoreErases.arg(erased.join(QStringLiteral(", ")));
    remotesPage_->setRecordsNote(note);
    pending_->setOtherChanges(kRecordsPage, restore->changeLines(), note.isEmpty() ? QStringList() : QStringList{note});
}

bool MainWindow::writeConfirmed()
{
    return confirmErasingRecords();
}

// Returns true without asking when no restore is waiting or when it erases nothing, so an ordinary
// write is not interrupted.
bool MainWindow::confirmErasingRecords()
{
    const std::optional<RecordsRestore> restore = session_->recordsRestore();
    if (!restore || restore->erased.empty())
        return true;
    // The question already indents its first name by four blanks; the separator gives each further
    // name a line with the same indent.
    const QString text = kEraseQuestion.arg(restore->erasedNames().join(QStringLiteral("\n    ")));
    // "Zapisz" stands at index 0 and "Anuluj" at 1, so swapping the answers would reverse the
    // meaning of the comparison.
    return context_.dialogs.ask(Dialogs::Icon::Warning, kEraseQuestionTitle, text, {kEraseAnswer, kKeepAnswer}) == 0;
}

// Works on a map and an image of its own, with the layout chosen by the archived firmware. It
// needs no connected unit, and the session's image and the pages' unsaved changes stay as they
// are.
void MainWindow::reportFromArchive(const QByteArray& image, const QString& firmware)
{
    MemoryMap map;
    map.select(firmware.toStdString());
    if (RefuseWithoutLayout(map, texts::kReportNoLayout, context_.dialogs,
                            [this](const QString& text, StatusTone tone) { showStatus(text, tone); }))
        return;
    const DeviceImage archived = ImageOf(image);
    // The callback holds map, archived and firmware by reference. The report is a local declared
    // after map and archived, so it is destroyed before them; moving it to a longer-lived place
    // would need copies.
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
