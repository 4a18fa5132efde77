// The main window's connection states: waiting for a unit, connecting, connected, and the
// pages set for the unit's firmware.
#include "app/connection_presenter.h"

#include "app/programming_page.h"
#include "app/texts.h"
#include "app/window_feedback.h"
#include "app/window_tool_bar.h"
#include "config/settings_pages.h"
#include "hid/hid_controller.h"
#include "monitor/monitoring_page.h"
#include "platform/dialogs.h"
#include "session/unit_session.h"
#include "settings/firmware_profile.h"
#include "widgets/paint_hold.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace velmora {

ConnectionPresenter::ConnectionPresenter(AppContext& context, UnitSession& session, Widgets widgets,
                                         std::function<void()> buildProgrammingPages)
    : context_(context),
      session_(&session),
      paintHold_(widgets.paintHold),
      label1_(widgets.label1),
      panels_(widgets.panels),
      staticText1_(widgets.staticText1),
      pageControl1_(widgets.pageControl1),
      monitoringPage_(widgets.monitoringPage),
      programmingPage_(widgets.programmingPage),
      settingsPages_(widgets.settingsPages),
      headerControl1_(widgets.headerControl1),
      btnKasowanieHistorii_(widgets.btnKasowanieHistorii),
      bZapis_(widgets.bZapis),
      bOdczyt_(widgets.bOdczyt),
      bZmiany_(widgets.bZmiany),
      bPrzywroc_(widgets.bPrzywroc),
      toolBar_(widgets.toolBar),
      feedback_(widgets.feedback),
      buildProgrammingPages_(std::move(buildProgrammingPages))
{
}

void ConnectionPresenter::setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// What the window says while no unit is connected: to plug one in, or, when no unit can be
// looked for at all, why.
QString ConnectionPresenter::waitingMessage() const
{
    const QString unavailable = context_.backend.unavailableReason();
    return unavailable.isEmpty() ? texts::Shown(texts::kConnectMessage) : unavailable;
}

void ConnectionPresenter::waiting()
{
    paintHold_->release();
    label1_->setText(waitingMessage());
    programmingPage_->passwordEdit()->hide();
    for (QLabel* panel : panels_) {
        setTextColour(panel, feedback_->buttonTextColour());
        panel->clear();
    }
    staticText1_->clear();
    pageControl1_->hide();
    toolBar_->setPagesActionsEnabled(false);
    btnKasowanieHistorii_->hide();
    toolBar_->settings()->setEnabled(true);
    programmingPage_->passwordEdit()->show();
    programmingPage_->passwordEdit()->clear();
    programmingPage_->prompt()->show();
    programmingPage_->prompt()->raise();
    programmingPage_->okButton()->show();
    programmingPage_->showPages(false);
    headerControl1_->hide();
    showWriteButtons(false);
}

void ConnectionPresenter::showWriteButtons(bool shown)
{
    for (QPushButton* button : {bPrzywroc_, bZmiany_, bZapis_, bOdczyt_}) {
        button->setVisible(shown);
        if (shown)
            button->raise();
    }
}

void ConnectionPresenter::openFailed(const QString& description, const QString& reason)
{
    context_.dialogs.message(Dialogs::Icon::Error, kErrorTitle,
                             tr("Nie można otworzyć urządzenia %1.\n%2").arg(description, reason));
}

void ConnectionPresenter::firmwareRead(const QString& version)
{
    buildProgrammingPages();
    if (FirmwareProfileOf(version.toStdString()).showsSequentialTurnSignalWarning) {
        settingsPages_->controls().sequentialWarning->show();
    }
}

void ConnectionPresenter::connected(const QString& description, const QString& version)
{
    // From here the sequence waits for the unit's replies, seconds of it with a slow unit, and
    // the window is not painted until it is over: it says first that it is connecting.
    label1_->setText(texts::Shown(texts::kConnectingMessage));
    label1_->repaint();
    paintHold_->hold();
    label1_->setText(texts::Shown(texts::kConnectedMessage));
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
    toolBar_->settings()->setEnabled(true);
}

void ConnectionPresenter::indicatorsReset()
{
    monitoringPage_->apply(ConnectionResetView());
}

void ConnectionPresenter::firmwareAdapted(const QString& version)
{
    buildProgrammingPages();
    const SettingsControls& controls = settingsPages_->controls();
    for (QCheckBox* box : {controls.door1Ground, controls.door1Plus, controls.door2Ground, controls.door2Plus})
        box->setChecked(false);
    QTabWidget* pages = programmingPage_->pages();
    QGroupBox* groupBox8 = controls.doorSwitchGroup;
    groupBox8->hide();
    pages->setTabText(5, texts::Shown(texts::kPage6Short));
    const FirmwareProfile profile = FirmwareProfileOf(version.toStdString());
    if (profile.hasDoorSwitchPolarity) {
        pages->setTabText(5, texts::Shown(texts::kPage6Long));
        groupBox8->show();
    }
    // The pages keep what an earlier unit showed, and their edits go into the image by the
    // map: neither belongs to a unit whose firmware has no memory layout.
    const bool placed = profile.hasLayout();
    for (int i = 0; i < pages->count(); ++i)
        pages->widget(i)->setEnabled(placed);
    // Nor are they shown for it, as the status line says once the unit is read.
    const QString named = version.isEmpty() ? tr("bez numeru wersji") : version;
    programmingPage_->setSettingsUnknown(
        placed ? QString()
               : tr("Nieznany układ pamięci centrali (oprogramowanie %1).\n"
                                "Jej ustawień, pilotów i historii zdarzeń nie pokazano.\n"
                                "Odczytaną pamięć centrali można zapisać do pliku przyciskiem „Zapisz”.")
                     .arg(named));
}

bool ConnectionPresenter::monitoringWanted() const
{
    return pageControl1_->currentIndex() == 0;
}

// ---------------------------------------------------------------------------------------
// Programming mode and the choice of page

void ConnectionPresenter::programmingEntered()
{
    buildProgrammingPages();
    programmingPage_->passwordEdit()->hide();
    programmingPage_->prompt()->hide();
    programmingPage_->okButton()->hide();
    programmingPage_->showPages(true);
    headerControl1_->show();
    showWriteButtons(true);
    programmingPage_->pages()->setCurrentIndex(0);
    toolBar_->setPagesActionsEnabled(true);
}

void ConnectionPresenter::selectPage1(int index)
{
    selectingPage_ = true;
    pageControl1_->setCurrentIndex(index);
    selectingPage_ = false;
}

void ConnectionPresenter::onPage1Changed(int index)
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

void ConnectionPresenter::pageControl1Change()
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

void ConnectionPresenter::pageControl2Change()
{
    const bool history = programmingPage_->pages()->currentIndex() == ProgrammingPage::kHistoryPage;
    btnKasowanieHistorii_->setVisible(history && session_->programming() && pageControl1_->currentIndex() == 1);
    btnKasowanieHistorii_->raise();
}

void ConnectionPresenter::monitoringShow()
{
    if (page1Index_ == 0)
        session_->setMonitoring(true);
}

void ConnectionPresenter::monitoringHide()
{
    if (page1Index_ != 0)
        session_->setMonitoring(false);
}

void ConnectionPresenter::programowanieShow()
{
    if (!session_->programming())
        programmingPage_->passwordEdit()->setFocus();
}

void ConnectionPresenter::statusReport(const StatusView& view)
{
    monitoringPage_->apply(view);
}

}  // namespace velmora
