/*
 * Carries out the commands on the entries chosen in the archive window: comparing images, saving
 * one as a settings file, and asking for a report or a restore. Each handler looks up the
 * selection afresh through selectedEntries() or currentEntry() and returns early when there is
 * nothing to act on. They take an entry's bytes from ShownImage(), so the comparison, the file,
 * the report and the restore agree on which image an entry stands for. Reports and restores are
 * only signalled from here, with the image and its firmware; what happens next is up to the
 * receiver.
 */
#include "archive_ui/archive_window.h"

#include "archive_ui/entry_texts.h"
#include "platform/dialogs.h"
#include "settings/device_image.h"
#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

// What the window does with the entries chosen in its list: their differences, a settings file
// of one, its report and its restore.
namespace velmora {
namespace {

QString SaveTitle()
{
    return QCoreApplication::translate("velmora::ArchiveWindow", "Zapisz wpis jako plik z ustawieniami");
}

QString Filter()
{
    //: The file dialog's filter: a name and its pattern, then the next, separated by "|".
    return QCoreApplication::translate("velmora::ArchiveWindow", "Pliki ustawień alarmu|*.alm|Wszystkie pliki|*.*");
}

// Fills the image from offset 0 and does not check the size itself: saveAsFile() lets through
// exactly DeviceImage::kSize bytes before calling it.
DeviceImage ImageOf(const QByteArray& bytes)
{
    DeviceImage image;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    image.store(0, std::span<const std::uint8_t>(data, static_cast<std::size_t>(bytes.size())));
    return image;
}

QString EntryName(const archive::Entry& entry)
{
    //: An entry by its date and time and its operation.
    return QCoreApplication::translate("velmora::ArchiveWindow", "%1 (%2)")
        .arg(EntryTimeText(entry.timeUtc), archive::OperationText(entry.operation));
}

}  // namespace

void ArchiveWindow::showDifferences()
{
    const std::vector<const archive::Entry*> selected = selectedEntries();
    QString heading;
    QString text;
    if (selected.size() == 2) {
        // From the older entry to the newer: what happened in between.
        const archive::Entry* older = selected[0];
        const archive::Entry* newer = selected[1];
        // The id breaks a tie in time: of entries 7 and 9 with the same timeUtc, 7 counts as the
        // older, whichever comes first in the selection.
        if (newer->timeUtc < older->timeUtc || (newer->timeUtc == older->timeUtc && newer->id < older->id))
            std::swap(older, newer);
        heading = tr("Od wpisu %1 do wpisu %2:").arg(EntryName(*older), EntryName(*newer));
        text = DifferenceText(ShownImage(*older), older->firmware, ShownImage(*newer), newer->firmware);
    } else {
        const archive::Entry* entry = currentEntry();
        // The callback may be unset, and when set may still return nothing; both cases end as an
        // empty optional and are handled together below.
        const std::optional<UnitImage> unit = unitImage_ ? unitImage_() : std::nullopt;
        if (!entry || !unit) {
            updateButtons();
            return;
        }
        // What restoring the entry would change on the unit.
        heading = tr("Od centrali do wpisu %1:").arg(EntryName(*entry));
        text = DifferenceText(unit->image, unit->firmware, ShownImage(*entry), entry->firmware);
    }
    differencesText_->setPlainText(heading + QStringLiteral("\n\n") + text);
    tabs_->setCurrentWidget(differencesText_);
}

void ArchiveWindow::saveAsFile()
{
    const archive::Entry* entry = currentEntry();
    if (!entry)
        return;
    const QByteArray image = ShownImage(*entry);
    // Has to come before ImageOf(); an entry with no image gives an empty array here and is
    // refused with a message, before a file name is asked for.
    if (image.size() != static_cast<qsizetype>(DeviceImage::kSize)) {
        dialogs_.message(Dialogs::Icon::Error, kErrorTitle, tr("Wpis nie zawiera pamięci centrali."));
        return;
    }
    FileDialogRequest request;
    request.title = SaveTitle();
    request.filter = Filter();
    // Registration "AB 123" at 14:05 local time gives "AB 123 2026-03-12 1405.alm". The time has
    // no colon because Windows does not allow one in file names, and trimmed() removes the leading
    // blank left by an empty registration.
    request.fileName = QStringLiteral("%1 %2.alm")
                           .arg(entry->registration,
                                entry->timeUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HHmm")))
                           .trimmed();
    request.defaultSuffix = QStringLiteral(".alm");
    request.confirmOverwrite = true;
    const QString path = dialogs_.saveFileName(request);
    // An empty path means that the dialog was cancelled, so nothing is written or reported.
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveSettingsFile(path, ImageOf(image), &error))
        dialogs_.message(Dialogs::Icon::Error, kErrorTitle, error);
    else
        showStatus(tr("Zapisano plik %1").arg(path));
}

void ArchiveWindow::requestReport()
{
    if (const archive::Entry* entry = currentEntry())
        emit reportRequested(ShownImage(*entry), entry->firmware);
}

void ArchiveWindow::requestRestore()
{
    const archive::Entry* entry = currentEntry();
    // The unit's image is fetched only to see that there is one; its contents are not used for the
    // restore.
    if (!entry || !unitImage_ || !unitImage_())
        return;
    const QStringList answers{tr("Tylko ustawienia"), tr("Ustawienia oraz piloty i tokeny"),
                              tr("Anuluj")};
    const int answer = dialogs_.ask(
        Dialogs::Icon::Information, tr("Przywróć na centralę"),
        tr("Przywrócić na podłączoną centralę wpis %1?\n\nZmiany pojawią się wśród zmian czekających "
                       "na zapis; do centrali trafią dopiero po „Zapis”.\nPiloty i tokeny z wpisu zastąpią te, "
                       "które centrala zna teraz.")
            .arg(EntryName(*entry)),
        answers);
    // The answer is an index into the list above, so the order of the buttons carries the meaning:
    // 0 restores settings only, 1 remotes and tokens as well. Anything else, such as 2 for
    // "Anuluj", emits nothing.
    if (answer == 0 || answer == 1)
        emit restoreRequested(ShownImage(*entry), entry->firmware, answer == 1);
}

}  // namespace velmora
