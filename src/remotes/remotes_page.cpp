/*
 * Builds the page with the remote and token groups, their record rows, the scenario choice and the
 * buttons that trigger the page's actions. It holds no record data: callers push finished texts in
 * through setRow or showRecords and flag pending changes with markRow. No Qt layout is used;
 * placeControls computes each position from font heights and the page width, and it runs again
 * after a resize, on showing and when the note changes.
 */
#include "remotes/remotes_page.h"

#include "remotes/remotes_texts.h"

#include <QAction>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace velmora {

namespace {

constexpr int kMargin = 8;
constexpr int kInset = 14;  // controls inside a group box, from its left edge
constexpr int kGap = 10;
// markRow removes exactly this string, space included, so the text it adds and the text it strips
// have to stay the same.
const QString kMarker = QStringLiteral("\u25CF ");

QLabel* MakeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The caption is copied once, so a later change of the action's text does not reach the button.
// Only the click is tied to the action.
QPushButton* MakeButton(QWidget* parent, const char* name, QAction* action)
{
    auto* button = new QPushButton(action->text(), parent);
    button->setObjectName(QString::fromLatin1(name));
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

QAction* MakeAction(QObject* parent, const char* name, const QString& text)
{
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// A row shows exactly one line at its fixed width; what does not fit is cut at the right.
QLabel* MakeRow(QWidget* parent, const char* name, int row)
{
    QLabel* label = MakeLabel(parent, name);
    label->setText(QString::fromStdString(RowPrefix(row)));
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

}  // namespace

RemotesPage::RemotesPage(QWidget* parent) : QWidget(parent)
{
    using namespace remotes_texts;
    setObjectName(QStringLiteral("TabSheet7"));

    actionProgramPilot_ = MakeAction(this, "ActionProgramPilot", TeachRemotesAction());
    actionProgramToken_ = MakeAction(this, "ActionProgramToken", TeachTokensAction());
    actionKasowaniePilot_ = MakeAction(this, "ActionKasowaniePilot", EraseRemotesAction());
    actionKasowanieToken_ = MakeAction(this, "ActionKasowanieToken", EraseTokensAction());

    groupBox6_ = new QGroupBox(RemotesGroup(), this);
    groupBox6_->setObjectName(QStringLiteral("GroupBox6"));
    groupBox7_ = new QGroupBox(TokensGroup(), this);
    groupBox7_->setObjectName(QStringLiteral("GroupBox7"));

    label38_ = MakeLabel(groupBox6_, "Label38");
    label38_->setText(RemotesHeading());
    label43_ = MakeLabel(groupBox7_, "Label43");
    label43_->setText(TokensHeading());
    for (QLabel* heading : {label38_, label43_}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    const char* const remoteNames[] = {"Label34", "Label35", "Label36", "Label37"};
    const char* const tokenNames[] = {"Label39", "Label40", "Label41", "Label42"};
    // k counts from 0 for the names and arrays, while the row number shown and used by row()
    // counts from 1.
    for (int k = 0; k < kRecordSlots; ++k) {
        remoteRows_[static_cast<std::size_t>(k)] = MakeRow(groupBox6_, remoteNames[k], k + 1);
        tokenRows_[static_cast<std::size_t>(k)] = MakeRow(groupBox7_, tokenNames[k], k + 1);
    }

    scenarioGroup_ = new QGroupBox(groupBox6_);
    scenarioGroup_->setObjectName(QStringLiteral("RAG_PilotScenariusz"));
    scenarioButtons_ = new QButtonGroup(scenarioGroup_);
    const QString items[] = {FirstScenario(), SecondScenario()};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(items[i], scenarioGroup_);
        item->setObjectName(QStringLiteral("RAG_PilotScenariusz_%1").arg(i));
        // Marked, with the programming pages' settings, while the scenario waits to be written.
        item->setProperty("settingCaption", QStringLiteral("remotes.scenario"));
        // The id equals the index in scenarioItems_, so id 1 is the second scenario. The group
        // also makes the two items exclude each other.
        scenarioButtons_->addButton(item, i);
        scenarioItems_[static_cast<std::size_t>(i)] = item;
    }
    scenarioItems_[0]->setChecked(true);
    // The window puts the scenario descriptions in at start-up, one beside each item.
    staticText2_ = MakeLabel(scenarioGroup_, "StaticText2");
    staticText3_ = MakeLabel(scenarioGroup_, "StaticText3");
    for (QLabel* text : {staticText2_, staticText3_})
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    teachRemotes_ = MakeButton(groupBox6_, "BITBTN_ZapisPilot", actionProgramPilot_);
    eraseRemotes_ = MakeButton(groupBox6_, "BITBTN_KasPilot", actionKasowaniePilot_);
    teachTokens_ = MakeButton(groupBox7_, "BitBtn1", actionProgramToken_);
    eraseTokens_ = MakeButton(groupBox7_, "BitBtn2", actionKasowanieToken_);
    // Disabled as well as hidden, so the buttons cannot be clicked. The erase actions behind them
    // stay enabled and can still be triggered directly.
    for (QPushButton* hidden : {eraseRemotes_, eraseTokens_}) {
        hidden->setEnabled(false);
        hidden->hide();
    }

    recordsNote_ = MakeLabel(this, "Label_ZapisUsunie");
    recordsNote_->setWordWrap(true);
    recordsNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = recordsNote_->font();
    bold.setBold(true);
    recordsNote_->setFont(bold);
    recordsNote_->hide();

    placeControls();
}

bool RemotesPage::scenarioSecond() const
{
    return scenarioItems_[1]->isChecked();
}

void RemotesPage::setScenarioSecond(bool second)
{
    // The checked button of an exclusive group cannot be unchecked directly, so the choice moves
    // by checking the other one. Setting the second scenario passes through the first, and toggled
    // signals can fire even when the choice ends up unchanged.
    scenarioItems_[0]->setChecked(true);
    if (second)
        scenarioItems_[1]->setChecked(true);
}

QLabel* RemotesPage::row(RecordKind kind, int row) const
{
    // Rows run from 1 to 4. Any other number gives null, which setRow and markRow test for and
    // then do nothing.
    if (row < 1 || row > kRecordSlots)
        return nullptr;
    const auto& rows = kind == RecordKind::Remote ? remoteRows_ : tokenRows_;
    return rows[static_cast<std::size_t>(row - 1)];
}

void RemotesPage::setRow(RecordKind kind, int row, const QString& text)
{
    // The new text replaces a marker along with the old text, but bold type and the tooltip stay
    // until markRow is called for the row.
    if (QLabel* label = this->row(kind, row))
        label->setText(text);
}

// Expects complete row texts, number prefix included, as ListRemotesAndTokens makes them.
void RemotesPage::showRecords(const RecordRows& rows)
{
    for (RecordKind kind : {RecordKind::Remote, RecordKind::Token}) {
        for (int k = 1; k <= kRecordSlots; ++k)
            setRow(kind, k, QString::fromStdString(rows.of(kind)[static_cast<std::size_t>(k - 1)]));
    }
}

void RemotesPage::markRow(RecordKind kind, int row, bool changed, const QString& held)
{
    QLabel* label = this->row(kind, row);
    if (!label)
        return;
    QString text = label->text();
    // An earlier marker is taken off first, so repeated calls do not pile markers up and a call
    // with changed false restores the plain text: "● 2. " becomes "2. " again.
    if (text.startsWith(kMarker))
        text.remove(0, kMarker.size());
    label->setText(changed ? kMarker + text : text);
    QFont font = label->font();
    font.setBold(changed);
    label->setFont(font);
    // The held text appears only on a changed row; otherwise the tooltip is cleared and held is
    // ignored.
    label->setToolTip(changed ? tr("Teraz w centrali: %1").arg(held) : QString());
}

void RemotesPage::setRecordsNote(const QString& text)
{
    recordsNote_->setText(text);
    recordsNote_->setVisible(!text.isEmpty());
    // The note's height depends on its wrapped text, so a new text needs a new placement. An empty
    // text hides the note.
    placeControls();
}

void RemotesPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void RemotesPage::showEvent(QShowEvent* event)
{
    // The scenario texts arrive after construction; their height is known only now.
    QWidget::showEvent(event);
    placeControls();
}

// Stacks the heading and its rows and returns the bottom of the last row. The step is at least one
// line, so rows do not overlap in a large font.
int RemotesPage::placeRows(QLabel* heading, const std::array<QLabel*, kRecordSlots>& rows, int top) const
{
    const int line = QFontMetrics(rows[0]->font()).height();
    const int headingLine = QFontMetrics(heading->font()).height();
    const int step = std::max(kRowStep, line);
    heading->setGeometry(kInset, top, kRowWidth, headingLine);
    int y = top + headingLine + 4;
    for (QLabel* row : rows) {
        row->setGeometry(kInset, y, kRowWidth, line);
        y += step;
    }
    // The loop ends one step past the last row. With a top of 20, lines of 16 and a step of 20,
    // the rows start at 40, 60, 80 and 100, y ends at 120, and the result is 116.
    return y - step + line;
}

// Works downwards: the remote group's size fixes where the token group starts, and that group
// fixes where the note starts. The order of the blocks therefore matters.
void RemotesPage::placeControls()
{
    const QFontMetrics fm(font());
    const int line = fm.height();
    // A group is at least 600 wide: a page of 500 gives 600 and runs past the right edge, while a
    // page of 900 gives 884.
    const int groupWidth = std::max(width(), 2 * kMargin + 600) - 2 * kMargin;
    // Below the caption that a group box draws in its top edge, as the style lays it out.
    const int groupTitle = std::max(line + 8, groupBox6_->contentsRect().top() + 6);
    const int buttonLeft = kInset + kRowWidth + 3 * kGap;
    // The caption plus 48, but at least 260, and cut to the room right of the rows. The token
    // buttons reuse this size, taken from the remotes caption, so both groups line up.
    const int buttonWidth = std::min(groupWidth - buttonLeft - kInset,
                                     std::max(260, fm.horizontalAdvance(teachRemotes_->text()) + 48));
    const int buttonHeight = std::max(30, line + 14);

    // Remotes: heading and rows with the teaching button beside them, the scenario below.
    int rowsBottom = placeRows(label38_, remoteRows_, groupTitle);
    teachRemotes_->setGeometry(buttonLeft, groupTitle, buttonWidth, buttonHeight);
    eraseRemotes_->setGeometry(buttonLeft, groupTitle + buttonHeight + kGap, buttonWidth, buttonHeight);

    const int scenarioWidth = groupWidth - 2 * kInset;
    int itemWidth = 0;
    // An item keeps room for the mark of a pending change (its minimum width), so the texts
    // beside it stay put when it is marked.
    for (QRadioButton* item : scenarioItems_)
        itemWidth = std::max({itemWidth, item->sizeHint().width(), item->minimumWidth()});
    const int textLeft = kGap + itemWidth + 2 * kGap;
    // On a narrow page wide items could leave a negative width, so it stops at 0.
    const int textWidth = std::max(0, scenarioWidth - textLeft - kGap);
    int y = kGap;
    const std::array<QLabel*, 2> texts = {staticText2_, staticText3_};
    for (std::size_t i = 0; i < 2; ++i) {
        // A label that reports no positive height for the width falls back to its size hint, and
        // one text line is the minimum.
        const int textHeight = std::max(line, texts[i]->heightForWidth(textWidth) > 0
                                                  ? texts[i]->heightForWidth(textWidth)
                                                  : texts[i]->sizeHint().height());
        scenarioItems_[i]->setGeometry(kGap, y, itemWidth, scenarioItems_[i]->sizeHint().height());
        texts[i]->setGeometry(textLeft, y + 1, textWidth, textHeight);
        // The taller of item and text sets the next position. With items of 20 and texts of 32 and
        // 16, y goes from 10 to 52 to 82, and the final value is the height of the scenario box.
        y += std::max(textHeight, scenarioItems_[i]->sizeHint().height()) + kGap;
    }
    const int scenarioTop = rowsBottom + 2 * kGap;
    scenarioGroup_->setGeometry(kInset, scenarioTop, scenarioWidth, y);
    // The scenario's top is measured inside this group, so adding its height and one gap gives the
    // height of the whole group.
    groupBox6_->setGeometry(kMargin, kMargin / 2, groupWidth, scenarioTop + y + kGap);

    // Tokens: heading and rows with the teaching button beside them.
    rowsBottom = placeRows(label43_, tokenRows_, groupTitle);
    teachTokens_->setGeometry(buttonLeft, groupTitle, buttonWidth, buttonHeight);
    eraseTokens_->setGeometry(buttonLeft, groupTitle + buttonHeight + kGap, buttonWidth, buttonHeight);
    // Read back from the geometry just set. Qt's bottom() is top plus height minus 1, so a group
    // at 4 with a height of 300 ends at 303 and the tokens start at 311.
    const int tokensTop = groupBox6_->geometry().bottom() + kMargin;
    groupBox7_->setGeometry(kMargin, tokensTop, groupWidth, rowsBottom + 2 * kGap);
    const int noteTop = groupBox7_->geometry().bottom() + kMargin;
    const int noteWidth = groupWidth - kInset;
    // Placed even while hidden, so the note is already in position when it appears.
    recordsNote_->setGeometry(kMargin + kInset / 2, noteTop, noteWidth,
                              std::max(line, recordsNote_->heightForWidth(noteWidth)));
}

}  // namespace velmora
