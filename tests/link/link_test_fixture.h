#pragma once

#include "settings/guarded_image.h"
#include "fake_hid_device.h"
#include "link/link.h"
#include "platform/manual_time_source.h"
#include "support/fake_dialogs.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <cstdint>

namespace velmora::testing {

// A link on virtual time that jumps to the next tick whenever the event loop would block, so a
// full reply timeout passes instantly; the image lies between sentinels.
class LinkTest : public ::testing::Test {
protected:
    LinkTest() { time.setAutoAdvance(true); }

    struct Outcome {
        bool ok;
        qint64 elapsedMs;  // virtual time the transaction took
    };

    Outcome send(std::uint8_t command, std::uint8_t parameter = 0, std::uint8_t length = 0,
                 std::uint32_t guard = constants::CommandGuard)
    {
        const qint64 start = time.elapsedMs();
        const bool ok = link.sendCommand(command, parameter, length, guard);
        return {ok, time.elapsedMs() - start};
    }

    // Hands a report to the link as the device delivers it, and lets the link handle it.
    void receive(const QByteArray& report)
    {
        device.deliverNow(report);
        QCoreApplication::sendPostedEvents(&link, QEvent::MetaCall);
    }

    // Fills the image with bytes that all differ from one another.
    void fillPattern()
    {
        for (std::size_t i = 0; i < DeviceImage::kSize; ++i)
            image.setByte(i, Pattern(i));
    }
    static std::uint8_t Pattern(std::size_t i) { return static_cast<std::uint8_t>(i * 7 + 3); }

    ManualTimeSource time;
    FakeDialogs dialogs;
    GuardedImage guarded;
    DeviceImage& image = guarded.image;
    Link link{image, time, dialogs};
    FakeHidDevice device{time};
};

}  // namespace velmora::testing
