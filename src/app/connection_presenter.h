#pragma once

#include "app/app_context.h"
#include "session/unit_session_observer.h"

#include <QCoreApplication>
#include <QColor>

#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace velmora {

class MonitoringPage;
class PaintHold;
class ProgrammingPage;
class SettingsPages;
class UnitSession;
class WindowFeedback;
class WindowToolBar;

// The main window's connection state as the session tells it: waiting for a unit, connecting,
// connected, programming mode, and the pages set for the unit's firmware; with it the choice
// between the monitoring and the programming page, which turns the unit's monitoring on and
// off. It works on the window's widgets where the layout has put them.
class ConnectionPresenter final : public UnitSessionObserver {
    // Its texts are the main window's, and translated as such.
    Q_DECLARE_TR_FUNCTIONS(velmora::MainWindow)

public:
    // The window's widgets, as the layout builds them (each is there before the session tells
    // anything); the programming pages once built.
    struct Widgets {
        PaintHold*& paintHold;
        QLabel*& label1;
        QLabel* (&panels)[3];
        QLabel*& staticText1;
        QTabWidget*& pageControl1;
        MonitoringPage*& monitoringPage;
        ProgrammingPage*& programmingPage;
        SettingsPages*& settingsPages;
        QFrame*& headerControl1;
        QPushButton*& btnKasowanieHistorii;
        QPushButton*& bZapis;
        QPushButton*& bOdczyt;
        QPushButton*& bZmiany;
        QPushButton*& bPrzywroc;
        std::unique_ptr<WindowToolBar>& toolBar;
        std::unique_ptr<WindowFeedback>& feedback;
    };
    ConnectionPresenter(AppContext& context, UnitSession& session, Widgets widgets,
                        std::function<void()> buildProgrammingPages);

    static void setTextColour(QWidget* w, const QColor& colour);
    // What the window says while no unit is connected.
    QString waitingMessage() const;

    // The monitoring and programming pages: chosen by the user or by the window.
    void selectPage1(int index);
    void onPage1Changed(int index);
    void pageControl2Change();

    // What the session tells.
    void waiting() override;
    void openFailed(const QString& description, const QString& reason) override;
    void firmwareRead(const QString& version) override;
    void connected(const QString& description, const QString& version) override;
    void indicatorsReset() override;
    void firmwareAdapted(const QString& version) override;
    bool monitoringWanted() const override;
    void statusReport(const StatusView& view) override;
    void programmingEntered() override;

private:
    void buildProgrammingPages() { buildProgrammingPages_(); }
    void pageControl1Change();
    // Przywróć, Zmiany, Zapis and Odczyt on the bottom bar.
    void showWriteButtons(bool shown);
    void monitoringShow();
    void monitoringHide();
    void programowanieShow();

    AppContext& context_;
    UnitSession* const session_;
    PaintHold*& paintHold_;
    QLabel*& label1_;
    QLabel* (&panels_)[3];
    QLabel*& staticText1_;
    QTabWidget*& pageControl1_;
    MonitoringPage*& monitoringPage_;
    ProgrammingPage*& programmingPage_;
    SettingsPages*& settingsPages_;
    QFrame*& headerControl1_;
    QPushButton*& btnKasowanieHistorii_;
    QPushButton*& bZapis_;
    QPushButton*& bOdczyt_;
    QPushButton*& bZmiany_;
    QPushButton*& bPrzywroc_;
    std::unique_ptr<WindowToolBar>& toolBar_;
    std::unique_ptr<WindowFeedback>& feedback_;
    std::function<void()> buildProgrammingPages_;
    bool selectingPage_ = false;
    int page1Index_ = 1;
    bool page1EverShown_ = false;
};

}  // namespace velmora
