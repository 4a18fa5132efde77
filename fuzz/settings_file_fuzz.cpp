// Settings files of any content and length up to the largest accepted: byte k unscrambled into
// DeviceImage[k], every byte beyond the 256th into the last one, the rest of the image as it was.

#include "settings/device_image.h"
#include "settings/settings_file.h"
#include "fuzz_check.h"

#include <QBuffer>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "velmora/build_constants.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::uint8_t before = in.ConsumeIntegral<std::uint8_t>();
    std::vector<std::uint8_t> fileBytes = in.ConsumeRemainingBytes<std::uint8_t>();
    if (fileBytes.size() > static_cast<std::size_t>(kMaxSettingsFileSize))
        fileBytes.resize(static_cast<std::size_t>(kMaxSettingsFileSize));

    QByteArray file(reinterpret_cast<const char*>(fileBytes.data()), static_cast<qsizetype>(fileBytes.size()));
    QBuffer buffer(&file);
    FUZZ_CHECK(buffer.open(QIODevice::ReadOnly));

    auto image = std::make_unique<DeviceImage>();
    image->fill(before);
    const LoadResult result = LoadSettingsData(buffer, QStringLiteral("/tmp/fuzz.alm"), *image);
    FUZZ_CHECK(result.outcome == LoadOutcome::Loaded);
    FUZZ_CHECK(result.error.isEmpty());

    const std::size_t n = fileBytes.size();
    for (std::size_t k = 0; k < DeviceImage::kSize; ++k) {
        std::uint8_t want = before;
        if (k + 1 < DeviceImage::kSize && k < n)
            want = fileBytes[k] ^ constants::FileScrambleKey;
        else if (k + 1 == DeviceImage::kSize && n >= DeviceImage::kSize)
            want = fileBytes[n - 1] ^ constants::FileScrambleKey;
        FUZZ_CHECK(image->byte(k) == want);
    }
    return 0;
}
