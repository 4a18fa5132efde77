// The main window's layout: the tool bar, the pages, the bottom buttons and the status bar,
// placed for the platform's font.
#include "app/main_window.h"

#include "app/artwork.h"
#include "app/connection_presenter.h"
#include "app/keyboard_access.h"
#include "app/programming_page.h"
#include "app/texts.h"
#include "app/window_tool_bar.h"
#include "hid/hid_controller.h"
#include "monitor/monitoring_page.h"

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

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

}  // namespace

void MainWindow::buildUi()
{
    buildToolBar();

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont labelFont = label1_->font();
    labelFont.setBold(true);
    labelFont.setPointSize(10);
    label1_->setFont(labelFont);
    ConnectionPresenter::setTextColour(label1_, Qt::red);
    label1_->setAlignment(Qt::AlignCenter);
    // Why no unit can be looked for quotes the system, which can be long.
    label1_->setWordWrap(!context_.backend.unavailableReason().isEmpty());

    pageControl1_ = new QTabWidget(this);
    pageControl1_->setObjectName(QStringLiteral("PageControl1"));
    monitoringPage_ = new MonitoringPage(context_.time, context_.dialogs);
    pageControl1_->addTab(monitoringPage_, tr("&Monitoring"));
    pageControl1_->setTabToolTip(0, tr("Podgląd wejść i wyjść alarmu oraz jego stanu pracy w czasie rzeczywistym"));
    programmingPage_ = new ProgrammingPage;
    connect(programmingPage_->passwordEdit(), &QLineEdit::returnPressed, this, [this] {
        if (!session_->programming())
            enterProgrammingModeFromPrompt();
    });
    connect(programmingPage_->okButton(), &QPushButton::clicked, this, &MainWindow::enterProgrammingModeFromPrompt);
    pageControl1_->addTab(programmingPage_, tr("&Programowanie"));
    pageControl1_->setCurrentIndex(1);  // as designed: "&Programowanie" until a unit connects
    connect(pageControl1_, &QTabWidget::currentChanged, this, [this](int index) { connection_->onPage1Changed(index); });
    connect(programmingPage_->pages(), &QTabWidget::currentChanged, this, [this] { connection_->pageControl2Change(); });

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
    btnKasowanieHistorii_ = bottomButton("BTN_KasowanieHistorii", toolBar_->clearHistory());
    bZapis_ = bottomButton("B_Zapis", toolBar_->write());
    bOdczyt_ = bottomButton("B_Odczyt", toolBar_->read());
    bZmiany_ = new QPushButton(texts::Shown(texts::kPendingChangesButton), this);
    bZmiany_->setObjectName(QStringLiteral("B_Zmiany"));
    bZmiany_->setToolTip(tr("Lista ustawień, które zapis zmieni w centrali"));
    bPrzywroc_ = new QPushButton(texts::Shown(texts::kRestoreButton), this);
    bPrzywroc_->setObjectName(QStringLiteral("B_Przywroc"));
    bPrzywroc_->setToolTip(tr("Przywraca na stronach ustawienia ostatnio odczytane"));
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

    toolBar_->place(width, kToolBarHeight);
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
    toolBar_ = std::make_unique<WindowToolBar>(*this);
    connect(toolBar_->exit(), &QAction::triggered, this, &MainWindow::actionWyjscieExecute);
    connect(toolBar_->settings(), &QAction::triggered, this, &MainWindow::actionUstawieniaExecute);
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

}  // namespace velmora
