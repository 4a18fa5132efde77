#pragma once

#include "remotes/remote_records.h"

#include <QWidget>

#include <array>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velmora {

// Programming page 7 ("&7 Piloty i tokeny", TabSheet7): the taught remotes and tokens, the
// remote-button scenario and the buttons that erase and teach.
//
// The four actions (ActionProgramPilot, ActionProgramToken, ActionKasowaniePilot,
// ActionKasowanieToken) are triggered by their buttons; whoever owns the operations connects
// to them. The erase-only buttons BITBTN_KasPilot and BitBtn2 are never shown.
class RemotesPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowWidth = 545;
    static constexpr int kRowStep = 15;  // at least; more when the font is taller

    explicit RemotesPage(QWidget* parent = nullptr);

    // RAG_PilotScenariusz: item 1, the second scenario, chosen.
    bool scenarioSecond() const;
    // Item 0, then item 1 when second is true.
    void setScenarioSecond(bool second);

    // Row 1..4 of a kind: Label34..Label37 (remotes), Label39..Label42 (tokens).
    QLabel* row(RecordKind kind, int row) const;
    void setRow(RecordKind kind, int row, const QString& text);
    void showRecords(const RecordRows& rows);
    // A row the next Zapis changes: bold, with the dot the settings' captions get, and what the
    // unit holds now as its hint. Unmarked, the row shows its text as it was set.
    void markRow(RecordKind kind, int row, bool changed, const QString& held = {});
    // Label_ZapisUsunie, under the tokens: what the next Zapis erases; hidden when empty.
    void setRecordsNote(const QString& text);
    QLabel* recordsNote() const { return recordsNote_; }

    QAction* actionProgramPilot() const { return actionProgramPilot_; }
    QAction* actionProgramToken() const { return actionProgramToken_; }
    QAction* actionKasowaniePilot() const { return actionKasowaniePilot_; }
    QAction* actionKasowanieToken() const { return actionKasowanieToken_; }

    // The scenario group's two notes (StaticText2, StaticText3) and the four buttons
    // (BITBTN_ZapisPilot, BITBTN_KasPilot, BitBtn1, BitBtn2), for the window's texts and hints.
    QLabel* scenarioNote1() const { return staticText2_; }
    QLabel* scenarioNote2() const { return staticText3_; }
    QPushButton* teachRemotesButton() const { return teachRemotes_; }
    QPushButton* eraseRemotesButton() const { return eraseRemotes_; }
    QPushButton* teachTokensButton() const { return teachTokens_; }
    QPushButton* eraseTokensButton() const { return eraseTokens_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeControls();
    // Places a heading and its four rows from top; returns the bottom of the last row.
    int placeRows(QLabel* heading, const std::array<QLabel*, kRecordSlots>& rows, int top) const;

    QGroupBox* groupBox6_;
    QGroupBox* groupBox7_;
    QLabel* label38_;
    QLabel* label43_;
    std::array<QLabel*, kRecordSlots> remoteRows_{};
    std::array<QLabel*, kRecordSlots> tokenRows_{};
    QGroupBox* scenarioGroup_;
    QButtonGroup* scenarioButtons_;
    std::array<QRadioButton*, 2> scenarioItems_{};
    QLabel* staticText2_;
    QLabel* staticText3_;
    QLabel* recordsNote_;
    QPushButton* teachRemotes_;
    QPushButton* eraseRemotes_;
    QPushButton* teachTokens_;
    QPushButton* eraseTokens_;
    QAction* actionProgramPilot_;
    QAction* actionProgramToken_;
    QAction* actionKasowaniePilot_;
    QAction* actionKasowanieToken_;
};

}  // namespace velmora
