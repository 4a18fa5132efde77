#include "app/window_archive.h"

#include "app/artwork.h"
#include "app/screen_fit.h"
#include "app/ui_state_file.h"
#include "archive/archive_recorder.h"
#include "archive/archive_settings.h"
#include "archive/archive_waiting.h"
#include "archive/archive_store.h"
#include "archive_ui/archive_window.h"
#include "platform/dialogs.h"
#include "platform/polish_plural.h"

#include <QAction>
#include <QStyle>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace velmora {

namespace {

const char* const kArchiveOff = QT_TRANSLATE_NOOP("velmora::WindowArchive", "Archiwum serwisowe jest wyłączone w tym uruchomieniu.");
const char* const kArchiveToolTip = QT_TRANSLATE_NOOP("velmora::WindowArchive", "Archiwum serwisowe: obsłużone centrale, ich ustawienia i piloty");
const char* const kUnkeptNowKept = QT_TRANSLATE_NOOP("velmora::WindowArchive", "Archiwum: zaległe wpisy zostały zapisane.");
const char* const kCloseAnswers[] = {QT_TRANSLATE_NOOP("velmora::WindowArchive", "Zamknij mimo to"),
                                     QT_TRANSLATE_NOOP("velmora::WindowArchive", "Nie zamykaj")};
// A close waits this long for a last try to keep what is kept nowhere, before it asks.
constexpr int kClosingTryMs = 3000;

// "Nie zapisano 2 wpisów ... Zamknięty teraz, utraci 2 wpisy."
QString UnkeptText(int count)
{
    return WindowArchive::tr("Nie zapisano %1 w archiwum; program wciąż ponawia próbę. Zamknięty teraz, utraci %2.")
        .arg(PolishCount(count, WindowArchive::tr("wpisu", "not kept: one"), WindowArchive::tr("wpisów", "not kept: a few"),
                         WindowArchive::tr("wpisów", "not kept: many")),
             PolishCount(count, WindowArchive::tr("wpis", "would lose: one"), WindowArchive::tr("wpisy", "would lose: a few"),
                         WindowArchive::tr("wpisów", "would lose: many")));
}

}  // namespace

// Without an ini file the settings keep their defaults except for the station name, which is
// filled in here. A location that cannot be resolved becomes Kind::Off with the reason in problem,
// so callers get a usable choice either way.
WindowArchiveChoice ResolveWindowArchive(const QString& option, const QString& environment, const QString& iniFile,
                                         const QString& dataFolder)
{
    WindowArchiveChoice choice;
    archive::ArchiveSettings settings;
    if (iniFile.isEmpty())
        settings.station = archive::DefaultStationName();
    else
        settings = archive::ReadArchiveSettings(iniFile);
    choice.station = settings.station;
    QString error;
    if (const std::optional<archive::Location> location =
            archive::ResolveLocation(option, environment, settings.location, dataFolder, &error)) {
        choice.location = *location;
    } else {
        // The run goes on without an archive; the window says why.
        choice.location.kind = archive::Location::Kind::Off;
        choice.problem = error;
    }
    return choice;
}

WindowArchive::WindowArchive(const WindowArchiveChoice& choice, Dialogs& dialogs, Hooks hooks, QWidget& mainWindow)
    : QObject(&mainWindow), choice_(choice), dialogs_(dialogs), hooks_(std::move(hooks)), mainWindow_(mainWindow)
{
    action_ = new QAction(tr("Archiwum"), this);
    action_->setObjectName(QStringLiteral("ActionArchiwum"));
    action_->setIcon(ToolIcon(ToolIconKind::Archive));
    action_->setToolTip(tr(kArchiveToolTip));
    connect(action_, &QAction::triggered, this, &WindowArchive::openWindow);

    if (choice_.location.kind == archive::Location::Kind::Off)
        return;
    recorder_ = std::make_unique<archive::Recorder>(choice_.location, choice_.station, QStringLiteral("velmora"));
    connect(recorder_.get(), &archive::Recorder::warning, this, &WindowArchive::warning);
    connect(recorder_.get(), &archive::Recorder::knownInstallation, this, &WindowArchive::knownInstallation);
    connect(recorder_.get(), &archive::Recorder::unkeptChanged, this, &WindowArchive::unkeptChanged);
    // What waits for the workshop's server; a local file that fails says so in its warning.
    if (choice_.location.kind == archive::Location::Kind::Postgresql)
        connect(recorder_.get(), &archive::Recorder::waitingChanged, this, [this](int count) {
            if (count > 0)
                hooks_.showStatus(archive::WaitingText(count), StatusTone::Warning);
        });
}

WindowArchive::~WindowArchive()
{
    // The window reads the archive: it goes before the recorder stores what is left. The main
    // window, going too, has no status line left to tell a failure to keep its position.
    if (window_)
        window_->removeEventFilter(this);
    delete window_.data();
    // The recorder stores what is left as it goes, and what it says of that (a known
    // installation, a warning) would reach a main window half taken down.
    if (recorder_)
        recorder_->disconnect(this);
}

ArchiveWindow* WindowArchive::window() const
{
    return window_.data();
}

void WindowArchive::record(archive::Entry entry)
{
    if (!recorder_)
        return;
    // The operation is read before the entry is moved away below. A connection's read starts the
    // holding and clears any text held earlier; another operation cancels the wait, so a late
    // answer about the earlier read is ignored.
    if (entry.operation == archive::Operation::ConnectRead) {
        connectionReading_ = true;
        awaitingKnown_ = true;
        heldKnown_.clear();
    } else {
        awaitingKnown_ = false;
    }
    recorder_->record(std::move(entry));
}

// The known installation follows the connection's own status lines: held while the sequence
// runs, shown when it ends well, dropped when it ended in an error.
void WindowArchive::knownInstallation(const QString& text)
{
    if (!awaitingKnown_)
        return;
    // One answer is taken for each connection read; further ones are ignored until the next such
    // read is recorded.
    awaitingKnown_ = false;
    if (connectionReading_)
        heldKnown_ = text;
    else
        hooks_.showStatus(text, StatusTone::Information);
}

// Said at once, unless the connection sequence runs: its own lines would cover it.
void WindowArchive::warning(const QString& text)
{
    if (sender() == recorder_.get())
        lastWarning_ = text;
    if (connectionReading_)
        heldWarning_ = text;
    else
        hooks_.showStatus(text, StatusTone::Warning);
}

void WindowArchive::connectionEnded()
{
    if (!connectionReading_)
        return;
    connectionReading_ = false;
    // Both texts are taken out before the tone is checked, so after an error they are dropped and
    // cannot turn up at the end of a later connection.
    const QString known = std::exchange(heldKnown_, QString());
    const QString warning = std::exchange(heldWarning_, QString());
    if (lastTone_ == StatusTone::Error) {
        // An answer that arrives after this point must not cover the error line either.
        awaitingKnown_ = false;
        return;
    }
    if (!known.isEmpty())
        hooks_.showStatus(known, StatusTone::Information);
    // Shown after the known installation, so when both were held the warning is the line that
    // remains.
    if (!warning.isEmpty())
        hooks_.showStatus(warning, StatusTone::Warning);
}

void WindowArchive::unkeptChanged(int count)
{
    const int before = std::exchange(unkept_, count);
    if (count > 0) {
        auto* window = qobject_cast<QWidget*>(parent());
        action_->setIcon(window->style()->standardIcon(QStyle::SP_MessageBoxWarning));
        const QString text = tr("Archiwum: %1").arg(UnkeptText(count));
        // The status line said why, and other lines cover it: the mark keeps both.
        action_->setToolTip(lastWarning_.isEmpty() ? text : text + QLatin1Char('\n') + lastWarning_);
        return;
    }
    action_->setIcon(ToolIcon(ToolIconKind::Archive));
    action_->setToolTip(tr(kArchiveToolTip));
    lastWarning_.clear();
    if (before > 0)
        hooks_.showStatus(tr(kUnkeptNowKept), StatusTone::Information);
}

bool WindowArchive::confirmClose()
{
    if (!recorder_ || recorder_->flush(kClosingTryMs))
        return true;
    const int count = recorder_->unkept();
    if (count == 0)
        return true;
    return dialogs_.ask(Dialogs::Icon::Warning, kWarningTitle, UnkeptText(count), {tr(kCloseAnswers[0]), tr(kCloseAnswers[1])}) == 0;
}

void WindowArchive::unitChanged()
{
    if (window_)
        window_->unitChanged();
}

void WindowArchive::mainWindowClosed()
{
    if (window_)
        window_->close();
}

// As the main window is placed: where it was last closed, else centred, and never larger than
// the screen's available area holds with its frame.
void WindowArchive::placeWindow()
{
    // The frame is not known before the window is shown: the main window's stands in for it.
    const QSize decoration = mainWindow_.frameGeometry().size() - mainWindow_.size();
    const QScreen* screen = mainWindow_.screen();
    if (screen)
        window_->resize(window_->size().boundedTo(screen->availableGeometry().size() - decoration));
    const std::optional<QPoint> stored =
        positionFile_.isEmpty() ? std::nullopt : ReadWindowPosition(positionFile_, kPositionSection);
    const QPoint corner = PlaceOnScreens(stored, window_->size() + decoration);
    window_->move(corner);
    KeepFrameAt(*window_, corner);
}

bool WindowArchive::eventFilter(QObject* watched, QEvent* event)
{
    // Closed, or gone with the main window: where it stood is kept for the next time.
    if (watched == window_.data() && event->type() == QEvent::Hide && !positionFile_.isEmpty()) {
        QString error;
        if (!WriteWindowPosition(positionFile_, kPositionSection, window_->frameGeometry().topLeft(), &error))
            hooks_.showStatus(tr("Nie można zapisać pliku Velmora.ini."), StatusTone::Error);
    }
    return QObject::eventFilter(watched, event);
}

void WindowArchive::openWindow()
{
    if (!window_) {
        const archive::Location location = choice_.location;
        const QString problem = choice_.problem.isEmpty() ? tr(kArchiveOff) : choice_.problem;
        const auto open = [location, problem](QString* error) -> std::unique_ptr<archive::Store> {
            if (location.kind == archive::Location::Kind::Off) {
                if (error)
                    *error = problem;
                return nullptr;
            }
            QStringList warnings;
            return archive::Store::open(location, &warnings, error);
        };
        // A window of its own beside the main window, not one of its children.
        window_ = new ArchiveWindow(open, dialogs_, choice_.station, hooks_.unitImage);
        // Like the unit panel, it never keeps the program running once the main window is closed.
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        window_->installEventFilter(this);
        placeWindow();
        connect(window_, &ArchiveWindow::restoreRequested, this,
                [this](const QByteArray& image, const QString& firmware, bool withRecords) {
                    hooks_.restore(image, firmware, withRecords);
                });
        connect(window_, &ArchiveWindow::reportRequested, this,
                [this](const QByteArray& image, const QString& firmware) { hooks_.report(image, firmware); });
        if (recorder_)
            connect(recorder_.get(), &archive::Recorder::recorded, window_, [this] {
                if (window_ && window_->isVisible())
                    window_->search();
            });
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace velmora
