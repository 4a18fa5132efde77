// Settings files of any content and length: exactly 256 bytes are unscrambled into the image,
// byte k into DeviceImage[k]; any other length is refused and the image kept as it was.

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

    QByteArray file(reinterpret_cast<const char*>(fileBytes.data()), static_cast<qsizetype>(fileBytes.size()));
    QBuffer buffer(&file);
    FUZZ_CHECK(buffer.open(QIODevice::ReadOnly));

    auto image = std::make_unique<DeviceImage>();
    image->fill(before);
    const LoadResult result = LoadSettingsData(buffer, QStringLiteral("/tmp/fuzz.alm"), *image);
    const bool whole = fileBytes.size() == DeviceImage::kSize;
    FUZZ_CHECK(result.outcome == (whole ? LoadOutcome::Loaded : LoadOutcome::WrongSize));
    FUZZ_CHECK(result.error.isEmpty() == whole);

    for (std::size_t k = 0; k < DeviceImage::kSize; ++k) {
        const std::uint8_t want = whole ? fileBytes[k] ^ constants::FileScrambleKey : before;
        FUZZ_CHECK(image->byte(k) == want);
    }
    return 0;
}
