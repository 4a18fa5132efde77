// Archived records waiting for Zapis, as page 7 and "Zmiany" show them and Zapis asks before
// it erases what the unit knows.
#include "app/pages_presenter.h"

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
#include "remotes/restored_records.h"
#include "report/report_action.h"
#include "settings/settings_codec.h"

#include <QCoreApplication>
#include <QTabWidget>

#include <span>

namespace velmora {

namespace {

// Page 7: "&7 Piloty i tokeny".
constexpr int kRecordsPage = 7;
const char* const kEmptySlot = QT_TRANSLATE_NOOP("velmora::MainWindow", "puste miejsce");
const char* const kRestoreErases =
    QT_TRANSLATE_NOOP("velmora::MainWindow", "Zapis usunie z centrali: %1 (przestaną działać).");
const char* const kEraseQuestionTitle = QT_TRANSLATE_NOOP("velmora::MainWindow", "Zapis pilotów");
const char* const kEraseQuestion =
    QT_TRANSLATE_NOOP("velmora::MainWindow", "Zapis pilotów i tokenów z archiwum usunie z centrali:\n    %1\n"
                                             "Przestaną działać w tym samochodzie.\n\nZapisać mimo to?");
//: The answer that writes the archived remotes and tokens into the unit.
const char* const kEraseAnswer = QT_TRANSLATE_NOOP("velmora::MainWindow", "Zapisz");
const char* const kKeepAnswer = QT_TRANSLATE_NOOP("velmora::MainWindow", "Anuluj");

// The window's texts, in the run's language.
QString Shown(const char* text)
{
    return QCoreApplication::translate("velmora::MainWindow", text);
}

}  // namespace

void PagesPresenter::showRestoredRecords()
{
    const std::optional<RecordsRestore> restore = session_->recordsRestore();
    for (const RecordKind kind : {RecordKind::Remote, RecordKind::Token}) {
        for (int row = 1; row <= kRecordSlots; ++row)
            remotesPage_->markRow(kind, row, false);
    }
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
        const std::string held = DescribeRecord(c.before.serialWord, c.before.counter);
        remotesPage_->markRow(c.kind, c.row, true,
                              held.empty() ? Shown(kEmptySlot) : QString::fromStdString(RowPrefix(c.row) + held));
    }
    const QStringList erased = restore->erasedNames();
    const QString note = erased.isEmpty() ? QString() : Shown(kRestoreErases).arg(erased.join(QStringLiteral(", ")));
    remotesPage_->setRecordsNote(note);
    pending_->setOtherChanges(kRecordsPage, restore->changeLines(), note.isEmpty() ? QStringList() : QStringList{note});
}

bool PagesPresenter::writeConfirmed()
{
    return confirmErasingRecords();
}

bool PagesPresenter::confirmErasingRecords()
{
    const std::optional<RecordsRestore> restore = session_->recordsRestore();
    if (!restore || restore->erased.empty())
        return true;
    const QString text = Shown(kEraseQuestion).arg(restore->erasedNames().join(QStringLiteral("\n    ")));
    return context_.dialogs.ask(Dialogs::Icon::Warning, Shown(kEraseQuestionTitle), text,
                                {Shown(kEraseAnswer), Shown(kKeepAnswer)}) == 0;
}

}  // namespace velmora
