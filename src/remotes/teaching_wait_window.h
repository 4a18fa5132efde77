#pragma once

#include "remotes/remotes_view.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace velmora {

// The teaching wait window: a fixed-size, stay-on-top window centred on the main window, with
// a close box and a minimise box. Label1 holds two centred lines, Label2 one centred line,
// and BitBtn1 "P&rzerwij" stops the run, as closing the window does.
class TProgramowaniePilotToken final : public QWidget, public TeachingWaitWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 311;
    static constexpr int kClientHeight = 125;
    static constexpr int kLabel1Height = 41;

    enum class ModalResult { None, Ok, Abort };

    // Shown over mainWindow and centred on it; not a child of it, so it stays usable while
    // the main window is disabled.
    explicit TProgramowaniePilotToken(QWidget* mainWindow = nullptr);

    ModalResult modalResult() const { return modalResult_; }

    // TeachingWaitWindow
    void setCaption(const QString& caption) override;
    void setModalResultOk() override { modalResult_ = ModalResult::Ok; }
    void showWindow() override;
    void setTexts(const QString& label1, const QString& label2) override;
    bool aborted() const override { return modalResult_ == ModalResult::Abort; }
    void closeWindow() override { close(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void bitBtn1Click();

    QPointer<QWidget> mainWindow_;
    QLabel* label1_;
    QLabel* label2_;
    QPushButton* bitBtn1_;
    ModalResult modalResult_ = ModalResult::None;
};

}  // namespace velmora
