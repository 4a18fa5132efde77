#include "app/main_window.h"

#include "access/password_change_action.h"
#include "access/password_file.h"
#include "app/artwork.h"
#include "app/dialog_folders.h"
#include "app/keyboard_access.h"
#include "app/programming_page.h"
#include "app/screen_fit.h"
#include "app/texts.h"
#include "app/unsaved_changes.h"
#include "app/window_archive.h"
#include "app/window_placement.h"
#include "app/window_feedback.h"
#include "config/image_codec.h"
#include "config/pending_changes.h"
#include "config/layout_refusal.h"
#include "config/pulse_diagrams.h"
#include "config/settings_files_controller.h"
#include "config/settings_pages.h"
#include "config/transfer_controller.h"
#include "history/history_page.h"
#include "remotes/remote_records.h"
#include "remotes/remotes_page.h"
#include "remotes/remotes_window_view.h"
#include "report/report_action.h"
#include "hid/hid_controller.h"
#include "hid/hid_device.h"
#include "link/link.h"
#include "monitor/monitoring_page.h"
#include "monitor/silence_notice.h"
#include "platform/dialogs.h"
#include "widgets/paint_hold.h"
#include "settings/firmware_profile.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>

namespace velmora {

namespace {

// The window was designed at 762 x 443 for an 8-point font; with a larger platform font it
// grows by the same factor, as far as the programming pages' tab row needs.
constexpr int kDesignWidth = 762;
// 443 as designed, and room under the monitoring page's lamps for the timeline; the window
// still fits a 768-pixel screen with its frame and a task bar.
constexpr int kDesignHeight = 443 + 70;
constexpr int kToolBarHeight = 33;
constexpr int kLogoWidth = 194;
constexpr int kLogoHeight = 55;


QAction* makeAction(QObject* parent, const char* name, const QString& text, const QString& hint = {})
{
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        action->setToolTip(hint);
    return action;
}


void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// What the window says while no unit is connected: to plug one in, or, when no unit can be
// looked for at all, why.
QString waitingMessage(const hid::HidBackend& backend)
{
    const QString unavailable = backend.unavailableReason();
    return unavailable.isEmpty() ? texts::kConnectMessage : unavailable;
}

}  // namespace

MainWindow::MainWindow(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      context_(context),
      locations_(ResolveFileLocations(context.exeDir, context.dataDir, context.userConfigDir))
{
    setObjectName(QStringLiteral("Form1"));
    controller_ = std::make_unique<hid::HidController>(context_.backend, this);
    session_ = std::make_unique<UnitSession>(
        *controller_, context_.time, context_.dialogs,
        [this](const QString& text, StatusTone tone) { showStatus(text, tone); }, UnitSession::OpenFailureFn(),
        Connection::Mode::Watching, this);
    buildUi();
    placeControls();
    feedback_ = std::make_unique<WindowFeedback>(*this, *staticText1_, *progressBar1_);

    // The connection shows the monitoring page and then waits for the unit's replies: the
    // window is painted once, when the sequence is over, not at every wait.
    paintHold_ = new PaintHold(*this, this);
    connect(&session_->connection(), &Connection::unitConnected, paintHold_, &PaintHold::release);
    // The status line says when the lamps stop following a unit that should be reporting.
    new SilenceNotice(
        *monitoringPage_, *staticText1_,
        [this](const QString& text, const QColor& colour) { feedback_->showStatusInColour(text, colour); },
        [this] { return session_->link().currentDevice() && monitoringPageSelected(); }, this);
    buildOperations();
    buildArchive();
    feedback_->setTransferButtons({bOdczyt_, bZapis_, btnKasowanieHistorii_, bZmiany_, bPrzywroc_});
    new ScreenFit(*this);
}

void MainWindow::buildProgrammingPages()
{
    if (settingsPages_)
        return;
    // Created in the order the window had them in: the Tab key visits the pages before the
    // bottom buttons, which are put back after the pages' controls.
    const std::vector<QWidget*> after = FocusableAfter(*this, *programmingPage_);
    settingsPages_ = new SettingsPages(session_->image(), session_->map(), context_.time, this);
    remotesPage_ = new RemotesPage;
    historyPage_ = new HistoryPage;
    std::array<QWidget*, ProgrammingPage::kPageCount> pages{};
    for (int i = 0; i < SettingsPages::kCount; ++i)
        pages[static_cast<std::size_t>(i)] = settingsPages_->page(i);
    pages[6] = remotesPage_;
    pages[7] = historyPage_;
    programmingPage_->setPages(pages);
    MoveToEndOfFocusChain(*this, after);

    const SettingsControls& controls = settingsPages_->controls();
    remotesPage_->scenarioNote1()->setText(texts::kStaticText2);
    remotesPage_->scenarioNote2()->setText(texts::kStaticText3);
    remotesPage_->teachRemotesButton()->setToolTip(texts::kTeachRemotesHint);
    remotesPage_->teachTokensButton()->setToolTip(texts::kTeachTokensHint);
    controls.antiHijackDelayNote->setText(texts::kAntiHijackDelayNote);
    controls.sequentialWarning->setText(texts::kSequentialTurnSignalsWarning);

    buildPageOperations();
    feedback_->setTransferButtons({bOdczyt_, bZapis_, remotesPage_->teachRemotesButton(),
                                   remotesPage_->eraseRemotesButton(), remotesPage_->teachTokensButton(),
                                   remotesPage_->eraseTokensButton(), btnKasowanieHistorii_, bZmiany_, bPrzywroc_});
}

void MainWindow::buildPageOperations()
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
        [&codec](const Settings& settings) { codec.showSettings(settings); }, this);
    connect(bZmiany_, &QPushButton::clicked, this, [this] {
        pending_->refresh();
        context_.dialogs.message(Dialogs::Icon::Information, texts::kPendingChangesTitle, pending_->listText());
    });
    connect(bPrzywroc_, &QPushButton::clicked, this, &MainWindow::przywrocClicked);
    TransferController& transfers = session_->transfers();
    // The unit holds what the pages showed when Zapis was pressed (see faces.capture).
    transfers.setWritten([this] {
        pending_->written();
        showRestoredRecords();
    });
    transfers.setWriteConfirmed([this] { return confirmErasingRecords(); });
    unsaved_ = std::make_unique<UnsavedChanges>(
        *pending_, context_.dialogs,
        [this] { return session_->programming() && session_->link().currentDevice() && bZapis_->isEnabled(); },
        [this] { return session_->writeShown(); });
    connect(bOdczyt_, &QPushButton::clicked, this, &MainWindow::odczytClicked);

    pulseDiagrams_ = std::make_unique<PulseDiagrams>(locations_.picturesFolder, context_.dialogs,
                                                     settingsPages_->unlockDiagram(), settingsPages_->lockDiagram());
    connect(settingsPages_, &SettingsPages::pulseDiagramRequested, this,
            [this](int number, int which) { pulseDiagrams_->showPulseDiagram(number, which); });

    remotesView_ = std::make_unique<RemotesWindowView>(
        *this, *remotesPage_, [this](const QString& text, StatusTone tone) { showStatus(text, tone); });
    session_->attachPages(historyPage_, remotesView_.get());
    // Teaching or erasing changes what archived records waiting for Zapis would erase.
    const auto followRestore = [this](UnitOutcome outcome) {
        if (session_->recordsPending())
            showRestoredRecords();
        return outcome;
    };
    BindRemotesPage(*remotesPage_, {[this, followRestore](RecordKind kind) { return followRestore(session_->teach(kind)); },
                                    [this, followRestore](RecordKind kind) { return followRestore(session_->erase(kind)); }});
}

void MainWindow::buildOperations()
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

    UnitSession::Faces faces;
    faces.connection = this;
    faces.transfers = feedback_.get();
    faces.gate = this;
    faces.decode = decode;
    faces.encode = encode;
    faces.statusShown = [this](const StatusView& view) { monitoringPage_->apply(view); };
    addWriteFaces(faces);
    session_->attach(faces);
    connect(bZapis_, &QPushButton::clicked, this, [this] { session_->writeShown(); });
    connect(actionOdczyt_, &QAction::triggered, this, &MainWindow::actionOdczytExecute);
    connect(actionZapis_, &QAction::triggered, this, [this] { session_->writeUnguarded(); });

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
    connect(actionOpen_, &QAction::triggered, this, [this] {
        if (!refuseLoadingWithoutLayout())
            settingsFiles_->actionOpeAlarmSettingsExecute();
    });
    connect(actionSave_, &QAction::triggered, this, [this] { settingsFiles_->actionSaveAlarmSettingsExecute(); });

    connect(actionKasowanieHistorii_, &QAction::triggered, this, &MainWindow::actionKasowanieHistoriiExecute);
    connect(btnKasowanieHistorii_, &QPushButton::clicked, this, &MainWindow::actionKasowanieHistoriiExecute);
    buildReport();
}

void MainWindow::buildReport()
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
    connect(actionRaport_, &QAction::triggered, this, [this] {
        if (!RefuseWithoutLayout(session_->map(), texts::kReportNoLayout, context_.dialogs,
                                 [this](const QString& text, StatusTone tone) { showStatus(text, tone); })) {
            // The report's dialog starts where the settings' save dialog does.
            report_->setFolder(settingsFiles_->saveFolder());
            report_->execute();
        }
    });
}

MainWindow::~MainWindow()
{
    // The connection refers to the controller and the link; end it first.
    session_.reset();
    controller_.reset();
}

// ---------------------------------------------------------------------------------------
// Building the window

void MainWindow::buildUi()
{
    buildToolBar();

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont labelFont = label1_->font();
    labelFont.setBold(true);
    labelFont.setPointSize(10);
    label1_->setFont(labelFont);
    setTextColour(label1_, Qt::red);
    label1_->setAlignment(Qt::AlignCenter);
    // Why no unit can be looked for quotes the system, which can be long.
    label1_->setWordWrap(!context_.backend.unavailableReason().isEmpty());

    pageControl1_ = new QTabWidget(this);
    pageControl1_->setObjectName(QStringLiteral("PageControl1"));
    monitoringPage_ = new MonitoringPage(context_.time, context_.dialogs);
    pageControl1_->addTab(monitoringPage_, QStringLiteral("&Monitoring"));
    pageControl1_->setTabToolTip(0, QStringLiteral("Podgląd wejść i wyjść alarmu oraz jego stanu pracy w czasie rzeczywistym"));
    programmingPage_ = new ProgrammingPage;
    connect(programmingPage_->passwordEdit(), &QLineEdit::returnPressed, this, [this] {
        if (!session_->programming())
            enterProgrammingModeFromPrompt();
    });
    connect(programmingPage_->okButton(), &QPushButton::clicked, this, &MainWindow::enterProgrammingModeFromPrompt);
    pageControl1_->addTab(programmingPage_, QStringLiteral("&Programowanie"));
    pageControl1_->setCurrentIndex(1);  // as designed: "&Programowanie" until a unit connects
    connect(pageControl1_, &QTabWidget::currentChanged, this, &MainWindow::onPage1Changed);
    connect(programmingPage_->pages(), &QTabWidget::currentChanged, this, &MainWindow::pageControl2Change);

    // The tool bar's picture lies over the right end of the tab row.
    panel11_ = new QFrame(this);
    panel11_->setObjectName(QStringLiteral("Panel11"));
    panel11_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* image1 = new QLabel(panel11_);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(2, 2, kLogoWidth - 4, kLogoHeight - 4);
    image1->setPixmap(LogoPixmap(QSize(kLogoWidth - 4, kLogoHeight - 4)));

    headerControl1_ = new QFrame(this);
    headerControl1_->setObjectName(QStringLiteral("HeaderControl1"));
    headerControl1_->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    headerControl1_->setAutoFillBackground(true);

    auto bottomButton = [this](const char* name, QAction* action) {
        auto* button = new QPushButton(action->text(), this);
        button->setObjectName(QString::fromLatin1(name));
        button->hide();
        return button;
    };
    btnKasowanieHistorii_ = bottomButton("BTN_KasowanieHistorii", actionKasowanieHistorii_);
    bZapis_ = bottomButton("B_Zapis", actionZapis_);
    bOdczyt_ = bottomButton("B_Odczyt", actionOdczyt_);
    bZmiany_ = new QPushButton(texts::kPendingChangesButton, this);
    bZmiany_->setObjectName(QStringLiteral("B_Zmiany"));
    bZmiany_->setToolTip(QStringLiteral("Lista ustawień, które zapis zmieni w centrali"));
    bPrzywroc_ = new QPushButton(texts::kRestoreButton, this);
    bPrzywroc_->setObjectName(QStringLiteral("B_Przywroc"));
    bPrzywroc_->setToolTip(QStringLiteral("Przywraca na stronach ustawienia ostatnio odczytane"));
    bZmiany_->hide();
    bPrzywroc_->hide();
    headerControl1_->hide();

    buildStatusBar();
    pageControl1_->hide();
}

void MainWindow::placeControls()
{
    const QFontMetrics fm(font());
    const QTabBar* tabs = programmingPage_->pages()->tabBar();
    // Page 6's short caption is padded to the long one's length, and the window is measured
    // by its whole text, blanks too, which the tab itself leaves out: the window is as wide
    // for every unit, and holds the row with the long caption.
    const QFontMetrics tabFont = tabs->fontMetrics();
    const QString page6 = tabs->tabText(5);
    const int blanks = tabFont.size(Qt::TextShowMnemonic, page6).width() -
                       tabFont.size(Qt::TextShowMnemonic, page6.trimmed()).width();
    // Room beyond the tabs' own widths for the page control's frame and the raised current tab.
    const int tabRow = tabs->sizeHint().width() + blanks + 40;
    const double scale = std::max(1.0, static_cast<double>(tabRow) / kDesignWidth);
    const int width = static_cast<int>(kDesignWidth * scale);
    const int height = static_cast<int>(kDesignHeight * scale);
    const int header = std::max(20, fm.height() + 10);
    const int status = std::max(19, fm.height() + 6);
    const int line = fm.height();
    auto scaled = [scale](int x) { return static_cast<int>(x * scale); };
    setFixedSize(width, height);

    toolBar_->setGeometry(0, 0, width, kToolBarHeight);
    panel11_->setGeometry(width - kLogoWidth - 2, 0, kLogoWidth, kLogoHeight);
    const int pagesHeight = height - kToolBarHeight - header - status;
    label1_->setGeometry(0, kToolBarHeight, width, pagesHeight);
    pageControl1_->setGeometry(0, kToolBarHeight, width, pagesHeight);

    const int headerTop = height - status - header;
    headerControl1_->setGeometry(0, headerTop, width, header);
    const int buttonWidth = scaled(100);
    btnKasowanieHistorii_->setGeometry(4, headerTop, std::max(scaled(230), fm.horizontalAdvance(btnKasowanieHistorii_->text()) + 24), header);
    bPrzywroc_->setGeometry(width - 4 * buttonWidth - 16, headerTop, buttonWidth, header);
    bZmiany_->setGeometry(width - 3 * buttonWidth - 12, headerTop, buttonWidth, header);
    bZapis_->setGeometry(width - 2 * buttonWidth - 8, headerTop, buttonWidth, header);
    bOdczyt_->setGeometry(width - buttonWidth - 4, headerTop, buttonWidth, header);

    const int statusTop = height - status;
    statusBar1_->setGeometry(0, statusTop, width, status);
    const int lefts[3] = {0, scaled(200), scaled(250)};
    const int widths[3] = {scaled(200), scaled(50), scaled(50)};
    for (int i = 0; i < 3; ++i)
        panels_[i]->setGeometry(lefts[i], 1, widths[i] - 2, status - 2);
    const int textTop = statusTop + (status - line) / 2;
    staticText1_->setGeometry(scaled(255), textTop, scaled(324), line);
    progressBar1_->setGeometry(width - scaled(178) - 4, textTop, scaled(178), line);
    OrderTabsLeftToRight({btnKasowanieHistorii_, bPrzywroc_, bZmiany_, bZapis_, bOdczyt_});
}

void MainWindow::buildToolBar()
{
    actionOpen_ = makeAction(this, "ActionOpeAlarmSettings", QStringLiteral("Otwórz"),
                             QStringLiteral("Odczyt ustawień alarmu z pliku"));
    actionSave_ = makeAction(this, "ActionSaveAlarmSettings", QStringLiteral("Zapisz"),
                             QStringLiteral("Zapis ustawień alarmu do pliku"));
    actionRaport_ = makeAction(this, "ActionRaport", ReportAction::kText, ReportAction::kHint);
    actionUstawienia_ = makeAction(this, "ActionUstawienia", QStringLiteral("Ustawienia"),
                                   QStringLiteral("Zmiana hasła do programowania"));
    actionWyjscie_ = makeAction(this, "ActionWyjscie", QStringLiteral("Wyjście"), QStringLiteral("Wyjście z programu"));
    actionKasowanieHistorii_ = makeAction(this, "ActionKasowanieHistorii", QStringLiteral("&Czyszczenie historii zdarzeń"));
    actionZapis_ = makeAction(this, "ActionZapisDoUrzadzenia", QStringLiteral("&Zapis"));
    actionOdczyt_ = makeAction(this, "ActionOdczyt", QStringLiteral("&Odczyt"));
    GiveShortcut(*actionOpen_, QKeySequence(Qt::CTRL | Qt::Key_O));
    GiveShortcut(*actionSave_, QKeySequence(Qt::CTRL | Qt::Key_S));
    GiveShortcut(*actionRaport_, QKeySequence(Qt::CTRL | Qt::Key_P));
    GiveShortcut(*actionWyjscie_, QKeySequence(Qt::CTRL | Qt::Key_Q));
    actionOpen_->setIcon(ToolIcon(ToolIconKind::Open));
    actionSave_->setIcon(ToolIcon(ToolIconKind::Save));
    actionRaport_->setIcon(ToolIcon(ToolIconKind::Report));
    actionUstawienia_->setIcon(ToolIcon(ToolIconKind::Password));
    actionWyjscie_->setIcon(ToolIcon(ToolIconKind::Exit));
    actionOpen_->setEnabled(false);
    actionSave_->setEnabled(false);
    actionRaport_->setEnabled(false);
    connect(actionWyjscie_, &QAction::triggered, this, &MainWindow::actionWyjscieExecute);
    connect(actionUstawienia_, &QAction::triggered, this, &MainWindow::actionUstawieniaExecute);

    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar1"));
    toolBar_->setIconSize(QSize(24, 24));
    toolBar_->setMovable(false);
    toolBar_->addAction(actionOpen_);
    toolBar_->addAction(actionSave_);
    toolBar_->addAction(actionRaport_);
    toolBar_->addSeparator();
    toolBar_->addAction(actionUstawienia_);
    toolBar_->addSeparator();
    toolBar_->addAction(actionWyjscie_);
    toolBar_->widgetForAction(actionOpen_)->setObjectName(QStringLiteral("TB_Open"));
    toolBar_->widgetForAction(actionSave_)->setObjectName(QStringLiteral("TB_Save"));
    toolBar_->widgetForAction(actionRaport_)->setObjectName(QStringLiteral("TB_Raport"));
    toolBar_->widgetForAction(actionUstawienia_)->setObjectName(QStringLiteral("ToolButton2"));
    toolBar_->widgetForAction(actionWyjscie_)->setObjectName(QStringLiteral("ToolButton4"));
}

void MainWindow::buildStatusBar()
{
    statusBar1_ = new QFrame(this);
    statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(statusBar1_);
        panel->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The unit's description and firmware version are its own strings, not markup.
        panel->setTextFormat(Qt::PlainText);
        if (i < 2)
            panel->setAlignment(Qt::AlignCenter);
        panels_[i] = panel;
    }

    staticText1_ = new QLabel(this);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Messages name files and the unit's firmware version, which are not markup.
    staticText1_->setTextFormat(Qt::PlainText);

    progressBar1_ = new QProgressBar(this);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setTextVisible(false);
    progressBar1_->hide();
}

// ---------------------------------------------------------------------------------------
// Start-up and shutdown

bool MainWindow::formCreate()
{
    setWindowTitle(texts::kAppTitle);
    label1_->setText(waitingMessage(context_.backend));
    pageControl1_->hide();

    monitoringPage_->powerNote()->setText(texts::kExternalPowerNote);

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
    settingsFiles_->setSaveFolder(DialogStartFolder(state.savePath, context_.exeDir, installedCopy, documents));
    settingsFiles_->setOpenFolder(DialogStartFolder(state.openPath, context_.exeDir, installedCopy, documents));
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
        showStatus(QStringLiteral("Nie można zapisać pliku Velmora.ini."), StatusTone::Error);


    const std::optional<QByteArray> stored = LoadPasswordFile(locations_.filesFolder, context_.dialogs);
    if (!stored)
        return false;
    storedPassword_ = *stored;
    if (pulseDiagrams_)
        pulseDiagrams_->clearFlags();
    return true;
}

QString MainWindow::saveDialogFolder() const
{
    return settingsFiles_->saveFolder();
}

QString MainWindow::openDialogFolder() const
{
    return settingsFiles_->openFolder();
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
    if (unsaved_ && !unsaved_->confirm(UnsavedChanges::Leaving::Close)) {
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
                                 QStringLiteral("Nie można zapisać pliku %1.\n%2").arg(iniPath, error));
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
    session_->enterProgramming(storedPassword_, programmingPage_->passwordEdit()->text());
}

void MainWindow::enterProgrammingMode()
{
    buildProgrammingPages();
    programmingPage_->passwordEdit()->hide();
    programmingPage_->prompt()->hide();
    programmingPage_->okButton()->hide();
    programmingPage_->showPages(true);
    headerControl1_->show();
    showWriteButtons(true);
    programmingPage_->pages()->setCurrentIndex(0);
    actionOpen_->setEnabled(true);
    actionSave_->setEnabled(true);
    actionRaport_->setEnabled(true);
}

void MainWindow::actionWyjscieExecute()
{
    close();
}

// ---------------------------------------------------------------------------------------
// Status line and pages

void MainWindow::showStatus(const QString& text, StatusTone tone)
{
    if (archive_)
        archive_->statusShown(tone);
    feedback_->showStatus(text, tone);
}

void MainWindow::selectPage1(int index)
{
    selectingPage_ = true;
    pageControl1_->setCurrentIndex(index);
    selectingPage_ = false;
}

void MainWindow::onPage1Changed(int index)
{
    const int previous = page1Index_;
    page1Index_ = index;
    const bool byUser = !selectingPage_;
    if (previous == 0)
        monitoringHide();
    if (index == 0)
        monitoringShow();
    else
        programowanieShow();
    if (byUser)
        pageControl1Change();
}

void MainWindow::pageControl1Change()
{
    if (pageControl1_->currentIndex() == 0) {
        showWriteButtons(false);
        btnKasowanieHistorii_->hide();
        headerControl1_->hide();
    } else if (session_->programming()) {
        headerControl1_->show();
        showWriteButtons(true);
        if (programmingPage_->pages()->currentIndex() == ProgrammingPage::kHistoryPage)
            btnKasowanieHistorii_->show();
        btnKasowanieHistorii_->raise();
    }
}

void MainWindow::pageControl2Change()
{
    const bool history = programmingPage_->pages()->currentIndex() == ProgrammingPage::kHistoryPage;
    btnKasowanieHistorii_->setVisible(history && session_->programming() && pageControl1_->currentIndex() == 1);
    btnKasowanieHistorii_->raise();
}

void MainWindow::monitoringShow()
{
    if (page1Index_ == 0)
        session_->setMonitoring(true);
}

void MainWindow::monitoringHide()
{
    if (page1Index_ != 0)
        session_->setMonitoring(false);
}

void MainWindow::programowanieShow()
{
    if (!session_->programming())
        programmingPage_->passwordEdit()->setFocus();
}

// ---------------------------------------------------------------------------------------
// Connection states

void MainWindow::showWaitingState()
{
    paintHold_->release();
    label1_->setText(waitingMessage(context_.backend));
    programmingPage_->passwordEdit()->hide();
    for (QLabel* panel : panels_) {
        setTextColour(panel, feedback_->buttonTextColour());
        panel->clear();
    }
    staticText1_->clear();
    pageControl1_->hide();
    actionOpen_->setEnabled(false);
    actionSave_->setEnabled(false);
    actionRaport_->setEnabled(false);
    btnKasowanieHistorii_->hide();
    actionUstawienia_->setEnabled(true);
    programmingPage_->passwordEdit()->show();
    programmingPage_->passwordEdit()->clear();
    programmingPage_->prompt()->show();
    programmingPage_->prompt()->raise();
    programmingPage_->okButton()->show();
    programmingPage_->showPages(false);
    headerControl1_->hide();
    showWriteButtons(false);
}

void MainWindow::showWriteButtons(bool shown)
{
    for (QPushButton* button : {bPrzywroc_, bZmiany_, bZapis_, bOdczyt_}) {
        button->setVisible(shown);
        if (shown)
            button->raise();
    }
}

void MainWindow::reportOpenFailure(const QString& description, const QString& reason)
{
    context_.dialogs.message(Dialogs::Icon::Error, kErrorTitle,
                             QStringLiteral("Nie można otworzyć urządzenia %1.\n%2").arg(description, reason));
}

void MainWindow::showFirmwareVersion(const QString& version)
{
    buildProgrammingPages();
    if (FirmwareProfileOf(version.toStdString()).showsSequentialTurnSignalWarning) {
        settingsPages_->controls().sequentialWarning->show();
    }
}

void MainWindow::showConnectedState(const QString& description, const QString& version)
{
    // From here the sequence waits for the unit's replies, seconds of it with a slow unit, and
    // the window is not painted until it is over: it says first that it is connecting.
    label1_->setText(texts::kConnectingMessage);
    label1_->repaint();
    paintHold_->hold();
    label1_->setText(texts::kConnectedMessage);
    programmingPage_->passwordEdit()->show();
    for (QLabel* panel : panels_)
        setTextColour(panel, feedback_->buttonTextColour());
    panels_[0]->setText(description);
    panels_[1]->setText(version);

    pageControl1_->show();
    if (!page1EverShown_) {
        page1EverShown_ = true;
        if (pageControl1_->currentIndex() == 1)
            programowanieShow();
    }
    selectPage1(0);
    actionUstawienia_->setEnabled(true);
}

void MainWindow::resetIndicators()
{
    monitoringPage_->apply(ConnectionResetView());
}

void MainWindow::adaptToFirmware(const QString& version)
{
    buildProgrammingPages();
    const SettingsControls& controls = settingsPages_->controls();
    for (QCheckBox* box : {controls.door1Ground, controls.door1Plus, controls.door2Ground, controls.door2Plus})
        box->setChecked(false);
    QTabWidget* pages = programmingPage_->pages();
    QGroupBox* groupBox8 = controls.doorSwitchGroup;
    groupBox8->hide();
    pages->setTabText(5, texts::kPage6Short);
    const FirmwareProfile profile = FirmwareProfileOf(version.toStdString());
    if (profile.hasDoorSwitchPolarity) {
        pages->setTabText(5, texts::kPage6Long);
        groupBox8->show();
    }
    // The pages keep what an earlier unit showed, and their edits go into the image by the
    // map: neither belongs to a unit whose firmware has no memory layout.
    const bool placed = profile.hasLayout();
    for (int i = 0; i < pages->count(); ++i)
        pages->widget(i)->setEnabled(placed);
    // Nor are they shown for it, as the status line says once the unit is read.
    const QString named = version.isEmpty() ? QStringLiteral("bez numeru wersji") : version;
    programmingPage_->setSettingsUnknown(
        placed ? QString()
               : QStringLiteral("Nieznany układ pamięci centrali (oprogramowanie %1).\n"
                                "Jej ustawień, pilotów i historii zdarzeń nie pokazano.\n"
                                "Odczytaną pamięć centrali można zapisać do pliku przyciskiem „Zapisz”.")
                     .arg(named));
}

void MainWindow::readWholeImage()
{
    buildProgrammingPages();
    unsaved_->connectionRead([this] { return session_->readUnguarded(); });
}

bool MainWindow::monitoringPageSelected() const
{
    return pageControl1_->currentIndex() == 0;
}

// ---------------------------------------------------------------------------------------
// Transfers

void MainWindow::actionOdczytExecute()
{
    session_->readUnguarded();
}

void MainWindow::actionKasowanieHistoriiExecute()
{
    buildProgrammingPages();
    session_->clearHistory();
}

}  // namespace velmora
