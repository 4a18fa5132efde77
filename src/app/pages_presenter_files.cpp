// Settings files named to the window rather than chosen in its dialog (the command line).
#include "app/pages_presenter.h"

#include "app/texts.h"
#include "guards/layout_refusal.h"
#include "config/settings_files_controller.h"
#include "link/connection.h"
#include "session/unit_session.h"

#include <QDir>
#include <QTimer>

namespace velmora {

bool PagesPresenter::refuseLoadingWithoutLayout()
{
    return RefuseWithoutLayout(session_->map(), texts::Shown(texts::kLoadFileNoLayout), context_.dialogs,
                               [this](const QString& text, StatusTone tone) { showStatus(text, tone); });
}

void PagesPresenter::openSettingsFile(const QString& path)
{
    // A file is read through the memory layout of a unit's firmware: until the first unit is
    // connected (and read, which would replace the file's settings) there is none, and the file
    // waits for it; after that, as "Otwórz".
    if (session_->map().selectedFirmware().empty()) {
        showStatus(tr("Plik %1 zostanie wczytany po podłączeniu centrali").arg(QDir::toNativeSeparators(path)),
                   StatusTone::Information);
        connect(
            &session_->connection(), &Connection::unitConnected, this,
            [this, path] { QTimer::singleShot(0, this, [this, path] { openSettingsFile(path); }); },
            Qt::SingleShotConnection);
        return;
    }
    if (!refuseLoadingWithoutLayout())
        settingsFiles_->openFile(path);
}

}  // namespace velmora
