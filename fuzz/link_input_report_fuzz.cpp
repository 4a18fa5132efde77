// Arbitrary sequences of input reports of arbitrary sizes, for a unit that declares any input
// report length, against a model of the reply rules: a read reply writes only the block it
// names and only inside the image, each flag is set only by a reply of its own kind, and a
// status report is passed on with exactly the bytes that arrived.

#include "settings/device_image.h"
#include "fuzz_check.h"
#include "hid/hid_device.h"
#include "link/link.h"
#include "platform/dialogs.h"
#include "platform/manual_time_source.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace velmora;

class NoDialogs final : public Dialogs {
public:
    void message(Icon, const QString&, const QString&) override { ++shown; }
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
    void beep() override {}
    int shown = 0;
};

class DeclaredDevice final : public hid::HidDevice {
public:
    DeclaredDevice(int inputLength, int outputLength)
        : HidDevice(hid::DeviceInfo{}), inputLength_(inputLength), outputLength_(outputLength)
    {
    }
    bool open(QString*) override { return true; }
    bool isOpen() const override { return true; }
    void close() override {}
    int inputReportLength() const override { return inputLength_; }
    int outputReportLength() const override { return outputLength_; }
    bool setNumInputBuffers(int) override { return true; }
    void startReading() override {}
    hid::WriteResult write(const std::uint8_t*, std::size_t) override { return {}; }

private:
    int inputLength_;
    int outputLength_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int inputLength = in.ConsumeIntegralInRange<int>(-2, 300);

    // On the heap, so that a write past the image lands in a red zone.
    auto image = std::make_unique<DeviceImage>();
    image->fill(in.ConsumeIntegral<std::uint8_t>());
    std::array<std::uint8_t, DeviceImage::kSize> expected;
    std::copy(image->bytes().begin(), image->bytes().end(), expected.begin());

    ManualTimeSource time;
    NoDialogs dialogs;
    Link link(*image, time, dialogs);
    DeclaredDevice device(inputLength, 65);
    link.attach(&device);

    std::vector<QByteArray> passedOn;
    QObject::connect(&link, &Link::statusReport, [&passedOn](const QByteArray& r) { passedOn.push_back(r); });

    // What InputReport must hold: the last report, over the tails of longer earlier ones.
    std::vector<std::uint8_t> held(static_cast<std::size_t>(std::max(inputLength, 0)), 0);
    ReplyFlags flags;

    while (in.remaining_bytes() > 0) {
        const std::size_t length = in.ConsumeIntegralInRange<std::size_t>(0, 320);
        // Exactly as long as it arrived, so that a read past its end is seen too.
        const std::vector<std::uint8_t> report = in.ConsumeBytes<std::uint8_t>(length);
        const std::size_t copied = std::min(report.size(), held.size());
        std::copy_n(report.begin(), copied, held.begin());

        passedOn.clear();
        link.handleInputReport(report.data(), report.size());

        FUZZ_CHECK(link.inputReport() == held);
        FUZZ_CHECK(link.replyTimeout() == 0);
        FUZZ_CHECK(dialogs.shown == 0);

        const int kind = held.empty() ? -1 : held[0];
        const ReplyFlags& now = link.replyFlags();
        // A flag is set by its own reply and by nothing else; nothing clears it here.
        FUZZ_CHECK(now.statusReplied == (flags.statusReplied || kind == REPORT_STATUS));
        FUZZ_CHECK(now.writeReplied == (flags.writeReplied || kind == CMD_WRITE));
        FUZZ_CHECK(now.monitorReplied == (flags.monitorReplied || kind == CMD_MONITOR));
        if (kind == CMD_READ && copied >= 6)
            FUZZ_CHECK(now.readReplied);
        else
            FUZZ_CHECK(now.readReplied == flags.readReplied);
        flags = now;

        if (kind == REPORT_STATUS) {
            FUZZ_CHECK(passedOn.size() == 1);
            FUZZ_CHECK(static_cast<std::size_t>(passedOn[0].size()) == copied);
            FUZZ_CHECK(std::equal(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(copied),
                                  reinterpret_cast<const std::uint8_t*>(passedOn[0].constData())));
        } else {
            FUZZ_CHECK(passedOn.empty());
        }

        const std::span<const std::uint8_t> bytes = image->bytes();
        for (std::size_t a = 0; a < DeviceImage::kSize; ++a) {
            if (kind == CMD_READ && held.size() >= 6 && a >= held[4] && a - held[4] < held[5]) {
                const std::size_t j = a - held[4];
                if (6 + j < copied) {
                    FUZZ_CHECK(bytes[a] == held[6 + j]);
                } else {
                    // Beyond what arrived: the held tail of an earlier report, or nothing.
                    FUZZ_CHECK(bytes[a] == expected[a] || (6 + j < held.size() && bytes[a] == held[6 + j]));
                }
            } else {
                FUZZ_CHECK(bytes[a] == expected[a]);
            }
        }
        std::copy(bytes.begin(), bytes.end(), expected.begin());
    }
    link.detach();
    return 0;
}
