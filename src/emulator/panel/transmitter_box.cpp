/*
 * A group box that holds a set of emulated transmitters and presses their buttons on the unit. Row
 * i of the list stands for element i of transmitters_, so a change to the vector has to be
 * followed by refresh(), which rewrites the rows without signals. Selection goes through select()
 * or the list's own signal, and both end in onSelectionChanged(), which sets the buttons and the
 * battery box for the chosen transmitter.
 */
#include "emulator/panel/transmitter_box.h"

#include "emulator/emulated_unit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace velmora::emulator {

namespace {

// The year code is the low four bits of the top byte: 0 to 4 give 2006 to 2010, 5 to 15 give 1995
// to 2005. Code 3 is thus 2009.
int yearOf(std::uint32_t serial)
{
    const int code = static_cast<int>(serial >> 24 & 0xF);
    return code <= 4 ? 2006 + code : 1990 + code;
}

}  // namespace

TransmitterBox::TransmitterBox(EmulatedUnit& unit, QWidget* parent)
    : QGroupBox(tr("Piloty i tokeny"), parent), unit_(unit)
{
    setObjectName(QStringLiteral("GB_Nadajniki"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("LB_Nadajniki"));
    list_->setMinimumHeight(list_->fontMetrics().height() * 5);
    list_->setMaximumHeight(list_->fontMetrics().height() * 7);
    auto* newRemote = new QPushButton(tr("Nowy pilot"), this);
    newRemote->setObjectName(QStringLiteral("B_NowyPilot"));
    auto* newToken = new QPushButton(tr("Nowy token"), this);
    newToken->setObjectName(QStringLiteral("B_NowyToken"));
    weakBattery_ = new QCheckBox(tr("słaba bateria"), this);
    weakBattery_->setObjectName(QStringLiteral("CKB_SlabaBateria"));

    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::number(i + 1), this);
        b->setObjectName(QStringLiteral("B_Przycisk%1").arg(i + 1));
        b->setToolTip(tr("Naciśnięcie przycisku %1 wybranego nadajnika").arg(i + 1));
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 20);
        // One bit per button: the third button has i = 2 and sends 4.
        connect(b, &QPushButton::clicked, this, [this, i] { press(static_cast<std::uint8_t>(1u << i)); });
        buttons_[i] = b;
        row->addWidget(b);
    }
    row->addWidget(weakBattery_);
    row->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setSpacing(4);
    grid->addWidget(list_, 0, 0, 1, 2);
    grid->addWidget(newRemote, 1, 0);
    grid->addWidget(newToken, 1, 1);
    grid->addLayout(row, 2, 0, 1, 2);

    // The new transmitter is the last element, so its row is selected once addRemote() has listed
    // it.
    connect(newRemote, &QPushButton::clicked, this, [this] {
        addRemote();
        select(static_cast<int>(transmitters_.size()) - 1);
    });
    connect(newToken, &QPushButton::clicked, this, [this] {
        addToken();
        select(static_cast<int>(transmitters_.size()) - 1);
    });
    connect(list_, &QListWidget::currentRowChanged, this, &TransmitterBox::onSelectionChanged);
    connect(weakBattery_, &QCheckBox::toggled, this, [this](bool on) {
        if (selected() >= 0)
            transmitters_[static_cast<std::size_t>(selected())].weakBattery = on;
    });

    // The remote that came with the car, and a few new ones to teach.
    transmitters_.push_back(EmulatedUnit::factoryRemote());
    for (int i = 0; i < 4; ++i)
        addRemote();
    addToken();
    addToken();
    refresh();
    select(0);
}

// The running number goes into both the day and the serial, which keeps successive remotes apart.
// The reference returned holds only until transmitters_ next grows or is replaced.
EmulatedTransmitter& TransmitterBox::addRemote()
{
    transmitters_.push_back(MakeRemote(2009, 6, 10 + nextRemote_, static_cast<std::uint16_t>(100 + nextRemote_), 17));
    ++nextRemote_;
    refresh();
    return transmitters_.back();
}

EmulatedTransmitter& TransmitterBox::addToken()
{
    transmitters_.push_back(MakeToken(2010, 2, 3 + nextToken_, static_cast<std::uint16_t>(500 + nextToken_), 1000));
    ++nextToken_;
    refresh();
    return transmitters_.back();
}

void TransmitterBox::setTransmitters(std::vector<EmulatedTransmitter> transmitters)
{
    transmitters_ = std::move(transmitters);
    refresh();
    select(transmitters_.empty() ? -1 : 0);
}

// Unpacks the serial from the low end: 12 bits of number, 8 of day, 4 of month, 4 of year code.
// The factory remote, 3, 6, 17 and 0x4D2 with counter 343, reads as number 1234 of 17.06.2009.
// Each arg() fills the lowest placeholder left, so the calls must keep this order.
QString TransmitterBox::describe(const EmulatedTransmitter& t, bool taught)
{
    //: A transmitter of the list: its number, its date of make (day.month.year), its counter and
    //: whether the unit knows it (%6: "zaprogramowany" or "nowy").
    const QString line = t.token ? tr("Token nr %1 z %2.%3.%4, licznik %5 - %6")
                                 : tr("Pilot nr %1 z %2.%3.%4, licznik %5 - %6");
    return line.arg(t.serial & 0xFFF)
        .arg(t.serial >> 12 & 0xFF, 2, 10, QLatin1Char('0'))
        .arg(t.serial >> 20 & 0xF, 2, 10, QLatin1Char('0'))
        .arg(yearOf(t.serial))
        .arg(t.counter)
        .arg(taught ? tr("zaprogramowany") : tr("nowy"));
}

void TransmitterBox::refresh()
{
    const int current = list_->currentRow();
    const QSignalBlocker block(list_);
    // takeItem() hands the item over to the caller, hence the delete. Surplus rows go from the
    // end, and the rest are reused with new text.
    while (list_->count() > static_cast<int>(transmitters_.size()))
        delete list_->takeItem(list_->count() - 1);
    for (std::size_t i = 0; i < transmitters_.size(); ++i) {
        const QString text = describe(transmitters_[i], unit_.recognises(transmitters_[i]));
        if (static_cast<int>(i) < list_->count())
            list_->item(static_cast<int>(i))->setText(text);
        else
            list_->addItem(text);
    }
    // Keeps the selection, moved up to the last row if the list got shorter; an empty list gives
    // -1. The list's signals are blocked here, so a caller that may change which transmitter is
    // selected calls select() afterwards.
    list_->setCurrentRow(std::min(current, list_->count() - 1));
}

void TransmitterBox::select(int index)
{
    list_->setCurrentRow(index);
    // The list signals only a change of row. After setTransmitters() row 0 may stay current while
    // the transmitter behind it is another, so the controls are updated here in any case.
    onSelectionChanged();
}

int TransmitterBox::selected() const
{
    const int row = list_->currentRow();
    // Gives -1 for no selection and for a row with no transmitter behind it, so a result of 0 or
    // more can index transmitters_.
    return row >= 0 && row < static_cast<int>(transmitters_.size()) ? row : -1;
}

void TransmitterBox::onSelectionChanged()
{
    const int row = selected();
    const bool token = row >= 0 && transmitters_[static_cast<std::size_t>(row)].token;
    // A token has a single button.
    for (int i = 0; i < 4; ++i)
        buttons_[i]->setEnabled(row >= 0 && (!token || i == 0));
    // Showing the stored battery state is not a click, so it must not run the handler that writes
    // it back.
    const QSignalBlocker block(weakBattery_);
    weakBattery_->setEnabled(row >= 0);
    weakBattery_->setChecked(row >= 0 && transmitters_[static_cast<std::size_t>(row)].weakBattery);
}

void TransmitterBox::press(std::uint8_t buttons)
{
    const int row = selected();
    if (row < 0)
        return;
    unit_.press(transmitters_[static_cast<std::size_t>(row)], buttons);
    // The rows show the counter and whether the unit recognises each transmitter, so they are all
    // written again after a press.
    refresh();
}

}  // namespace velmora::emulator
