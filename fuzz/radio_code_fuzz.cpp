// Radio codes: whatever bytes a report carries, the decoded serial and counter keep to their
// widths and the flags follow their bits; and for any keys of the build, what a transmitter
// sends decodes to its own serial and counter.

#include "fuzz_check.h"
#include "monitor/keeloq.h"
#include "monitor/radio_code.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

using namespace velmora;
namespace layout = radio_code_layout;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    RadioKeys keys;
    if (in.ConsumeBool()) {
        keys.manufacturerKey = in.ConsumeIntegral<std::uint64_t>();
        keys.modifierLow = in.ConsumeIntegralInRange<std::uint8_t>(0, 15);
        keys.modifierHigh = in.ConsumeIntegralInRange<std::uint8_t>(0, 15);
    }

    // Whatever the report holds.
    std::vector<std::uint8_t> report = in.ConsumeBytes<std::uint8_t>(layout::kEnd);
    report.resize(layout::kEnd);
    std::vector<std::uint8_t> exact(report);  // exactly kEnd bytes on the heap
    ReceivedCode code{1, 2, true, true, true};
    DecodeRadioCode(exact.data(), code, keys);
    FUZZ_CHECK(code.serial <= 0x0FFFFFFFu);
    FUZZ_CHECK(code.counter <= (code.fromToken ? 0xFFFFFFu : 0xFFFFu));
    FUZZ_CHECK(code.recognised == ((report[layout::kFlagsByte] & layout::kRecognised) != 0));
    FUZZ_CHECK(code.fromRemote == ((report[layout::kSourceByte] & layout::kFromRemote) != 0));
    FUZZ_CHECK(code.fromToken == ((report[layout::kSourceByte] & layout::kFromToken) != 0));
    FUZZ_CHECK(code.serial == ((report[19] | report[20] << 8 | report[21] << 16 | std::uint32_t{report[22]} << 24)
                               & 0x0FFFFFFFu));

    // What a transmitter sends.
    TransmitterPress press;
    press.serial = in.ConsumeIntegral<std::uint32_t>();
    press.counter = in.ConsumeIntegral<std::uint32_t>();
    press.buttons = in.ConsumeIntegral<std::uint8_t>();
    press.token = in.ConsumeBool();
    const auto sent = EncodeRadioCode(press, keys);
    std::copy(sent.begin(), sent.end(), exact.begin() + layout::kEncryptedByte);
    exact[layout::kSourceByte] = press.token ? layout::kFromToken : layout::kFromRemote;
    DecodeRadioCode(exact.data(), code, keys);
    FUZZ_CHECK(code.serial == (press.serial & 0x0FFFFFFFu));
    FUZZ_CHECK(code.counter == (press.counter & (press.token ? 0xFFFFFFu : 0xFFFFu)));
    FUZZ_CHECK(code.fromToken == press.token && code.fromRemote == !press.token);

    const std::uint32_t block = in.ConsumeIntegral<std::uint32_t>();
    FUZZ_CHECK(KeeLoqDecrypt(KeeLoqEncrypt(block, keys.manufacturerKey), keys.manufacturerKey) == block);
    return 0;
}
