#pragma once

// The programming pages of the real window, entered with a unit connected: what the
// transfer and settings-file tests share.
#include "e2e/app_fixture.h"

#include "emulator/firmware_layout.h"
#include "link/command_report.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing::pages {

namespace layout = emulator::layout;
using Memory = std::array<std::uint8_t, 256>;
using Strings = std::vector<std::string>;

inline constexpr std::size_t kFlags = layout::kFlags;
inline constexpr std::size_t kFlagsCopy = layout::kFlags + layout::kCopyDistance;
inline constexpr std::size_t kBlockLength = 34;  // SettingsBlock, 55..88
inline const Strings kWrite = {"STATUS", "WRITE 55/34", "WRITE 55/34"};
inline const Strings kRead = {"STATUS", "READ 0/58", "READ 58/58", "READ 116/58", "READ 174/58", "READ 232/24", "STATUS"};

// The buttons that could start another transfer while one waits for the unit.
inline const char* const kTransferButtons[] = {"B_Odczyt", "B_Zapis", "BITBTN_ZapisPilot", "BITBTN_KasPilot",
                                               "BitBtn1",  "BitBtn2", "BTN_KasowanieHistorii"};

inline std::uint32_t Word24(const Memory& m, std::size_t at)
{
    return m[at] | m[at + 1] << 8 | static_cast<std::uint32_t>(m[at + 2]) << 16;
}

inline void Put24(Memory& m, std::size_t at, std::uint32_t value)
{
    m[at] = static_cast<std::uint8_t>(value);
    m[at + 1] = static_cast<std::uint8_t>(value >> 8);
    m[at + 2] = static_cast<std::uint8_t>(value >> 16);
}

inline void Put16(Memory& m, std::size_t at, std::uint16_t value)
{
    m[at] = static_cast<std::uint8_t>(value);
    m[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A button code as the unit keeps it: one hexadecimal digit per decimal digit, the count on top.
inline void PutCode(Memory& m, std::size_t at, const char* digits)
{
    std::uint32_t value = 0;
    std::uint32_t count = 0;
    for (; digits[count]; ++count)
        value = value << 4 | static_cast<std::uint32_t>(digits[count] - '0');
    Put24(m, at, count << 20 | value);
}

// Another unit's memory that differs from the factory one in every read block, with every
// setting inside its control's range so that showing it writes nothing back.
inline Memory OtherMemory()
{
    using namespace layout;
    Memory m = emulator::EmulatedUnit::factoryMemory();
    Put16(m, kRemotes + 4, 500);  // the taught remote's emission counter
    Put24(m, kFlags, 0x030042);   // turn-signal confirmation, lock after ignition, boot, door 1 by plus
    m[kUnlockPulses] = 6;
    m[kUnlockPulses + 1] = 2;
    m[kUnlockPulses + 2] = 3;
    m[kLockPulses] = 5;
    m[kLockPulses + 1] = 1;
    m[kLockPulses + 2] = 2;
    PutCode(m, kCodeProgram, "4321");
    PutCode(m, kCodeEmergency, "8765");
    PutCode(m, kCodeAntiHijack, "1111");
    PutCode(m, kCodeAntiTheft, "2222");
    Put16(m, kAntiTheftDelay, 4500);
    Put16(m, kAntiHijackDelay, 9000);
    Put16(m, kRearmTime, 12000);
    Put16(m, kAuxPulse, 150);
    m[kIgnitionLockDelay] = 20;
    m[kArmingDelay] = 45;
    m[kRemoteScenario] = 2;
    for (std::size_t i = kSettingsFirst; i < kSettingsEnd; ++i)
        m[i + kCopyDistance] = m[i];
    // One more event in the history, and two old ones at the far end of the ring.
    Put24(m, 184, 151000);
    m[187] = kInputSensor;
    m[kHistoryPointer] = 188;
    Put24(m, 240, 100000);
    m[243] = kInputIgnition;
    Put24(m, 244, 100500);
    m[247] = kInputDoorSwitch2;
    return m;
}

class ProgrammingPagesTest : public AppFixture {
protected:
    // Connects a unit holding `memory` (read at once by the connection), starting the window
    // if need be, and enters programming mode.
    void connectAndEnter(const Memory& memory = emulator::EmulatedUnit::factoryMemory())
    {
        unit = &startProgramming(QStringLiteral("V1.61"), memory);
        ASSERT_EQ(image(), memoryExceptClock(memory));
    }

    void click(const char* name)
    {
        child<QAbstractButton>(name)->click();
        settle();
    }

    Memory image() const
    {
        Memory m{};
        std::ranges::copy(window->deviceImage().bytes(), m.begin());
        return m;
    }
    // The memory as DeviceImage holds it after a read: the history listing keeps the unit's
    // clock in ClockSlot.
    Memory memoryExceptClock(Memory m) const
    {
        Put24(m, layout::kClockSlot, unit->clock());
        return m;
    }

    // What programming pages 1 to 7 show: every named value-carrying control with its
    // enabled state.
    QStringList pagesShown() const
    {
        QStringList out;
        auto* pages = child<QTabWidget>("PageControl2");
        for (int i = 0; i < 7; ++i) {
            for (QWidget* w : pages->widget(i)->findChildren<QWidget*>()) {
                const QString name = w->objectName();
                if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                    continue;
                QString value;
                if (auto* spin = qobject_cast<QSpinBox*>(w))
                    value = QString::number(spin->value());
                else if (auto* box = qobject_cast<QAbstractButton*>(w); box && box->isCheckable())
                    value = box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
                else if (auto* edit = qobject_cast<QLineEdit*>(w))
                    value = edit->text();
                else if (auto* label = qobject_cast<QLabel*>(w))
                    value = label->text();
                else
                    continue;
                out << name + QLatin1Char('=') + value + (w->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
            }
        }
        return out;
    }

    QStringList historyShown() const
    {
        QStringList out;
        auto* list = child<QTableWidget>("LV_Historia");
        for (int r = 0; r < list->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < list->columnCount(); ++c)
                row << (list->item(r, c) ? list->item(r, c)->text() : QString());
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }

    QColor buttonTextColour() const { return window->palette().color(QPalette::ButtonText); }

    // Back to a unit at rest, and the window told so, as monitoring would tell it.
    void calmUnit()
    {
        unit->dropRepliesTo(std::nullopt);
        unit->setArmed(false);
        unit->setService(false);
        unit->setAntiTheftUnauthorised(false);
        unit->setAntiHijack(emulator::AntiHijackState::Authorised);
        ASSERT_TRUE(refreshUnitState());
        unit->clearWireLog();
        dialogs.shown.clear();
    }

    emulator::EmulatedUnit* unit = nullptr;
};

}  // namespace velmora::testing::pages
