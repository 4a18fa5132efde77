/*
 * Gives the page tests a complete set of settings pages with no main window behind them. A test
 * changes the image or the controls, calls decode() or encode(), and then looks at the other side.
 * What the codec asks of its surroundings goes through hooks and dialogs that only record it,
 * apart from the scenario choice, which is also handed back when encoding asks for it.
 */
#pragma once

#include "config/code_edit.h"
#include "settings/device_image.h"
#include "settings/encodings.h"
#include "settings/memory_map.h"
#include "config/radio_group.h"
#include "config/settings_pages.h"
#include "config/spin_edit.h"
#include "config/spin_edit_rules.h"
#include "platform/manual_time_source.h"
#include "support/fake_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <memory>
#include <ostream>
#include <optional>
#include <vector>

namespace velmora::testing {

// Offsets of the V1.30-V1.61 layout, for readable expectations.
inline constexpr std::size_t kFlags = 55, kFlagsCopy = 124;
// Three bytes each, with the copy 69 bytes further on: 58 and 127 here, 61 and 130 for the lock.
inline constexpr std::size_t kUnlock = 58, kUnlockCopy = 127;
inline constexpr std::size_t kLock = 61, kLockCopy = 130;
inline constexpr std::size_t kCodeProgram = 66, kCodeEmergency = 69, kCodeAntiHijack = 72, kCodeAntiTheft = 75;
inline constexpr std::size_t kAntiTheftDelay = 78, kAntiHijackDelay = 80, kRearm = 82, kAux = 84;
inline constexpr std::size_t kIgnitionDelay = 86, kArmingDelay = 87, kScenario = 88;

struct PulseRequest {
    int number;
    int which;
    bool operator==(const PulseRequest&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const PulseRequest& r)
{
    return os << "{" << r.number << ", " << r.which << "}";
}

// Pages 1-6 over a fresh image with the map of a V1.61 unit, hooks that record what decoding
// and encoding asked of the other pages, and dialogs that record every box.
class PagesFixture : public ::testing::Test {
protected:
    PagesFixture()
    {
        map.select("V1.61");
        pages = std::make_unique<SettingsPages>(image, map, time);
        CodecHooks hooks;
        hooks.listRemotesAndTokens = [this] { ++remoteListings; };
        // scenarioShown stays empty until decoding calls this hook, so a test can tell "not
        // called" from false. scenarioSecond is the value encoding reads, and tests also set it
        // directly.
        hooks.setScenarioSecond = [this](bool second) {
            scenarioShown = second;
            scenarioSecond = second;
        };
        hooks.scenarioSecond = [this] { return scenarioSecond; };
        hooks.listHistory = [this] { ++historyListings; };
        pages->codec().setHooks(hooks);
        pages->codec().setDialogs(&dialogs);
        connect();
    }

    void connect()
    {
        QObject::connect(pages.get(), &SettingsPages::pulseDiagramRequested,
                         [this](int number, int which) { requests.push_back({number, which}); });
    }

    const SettingsControls& c() const { return pages->controls(); }
    SpinEdit* spin(int editIndex) const { return c().spinEdit(editIndex); }
    void decode(bool rebuild = true) { pages->codec().DecodeImage(rebuild); }
    bool encode() { return pages->codec().EncodeImage(); }

    void setFlags(std::uint32_t f) { image.setWord24(kFlags, f); }
    std::uint32_t flags() const { return image.word24(kFlags); }

    // Searches the pages in order and returns the first match, or null. findChild does not
    // consider the page itself, hence the separate name check.
    template <typename T>
    T* find(const char* name) const
    {
        for (int i = 0; i < SettingsPages::kCount; ++i) {
            if (T* w = pages->page(i)->findChild<T*>(QString::fromLatin1(name)))
                return w;
            if (pages->page(i)->objectName() == QLatin1String(name))
                return qobject_cast<T*>(pages->page(i));
        }
        return nullptr;
    }

    DeviceImage image;
    MemoryMap map;
    ManualTimeSource time;
    FakeDialogs dialogs;
    // Declared after the image, map, time source and dialogs so that it is destroyed before them;
    // its codec holds a pointer to the dialogs.
    std::unique_ptr<SettingsPages> pages;
    int remoteListings = 0;
    int historyListings = 0;
    std::optional<bool> scenarioShown;
    bool scenarioSecond = false;
    std::vector<PulseRequest> requests;
};

}  // namespace velmora::testing
