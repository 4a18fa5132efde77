/*
 * Checks how the longest input and output report are worked out from a HID report descriptor, and
 * what is used when that fails. Hand-made descriptors are put together from byte blocks, parsed,
 * and compared with expected lengths that include one byte for the report ID, whether or not the
 * reports are numbered. Descriptors that are broken or declare no input or output report must give
 * 65, 65 and not numbered. The last tests, which differ by platform, expect the same values when
 * no descriptor or capabilities can be obtained at all.
 */
#include "hid/report_descriptor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace velmora::hid {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Building blocks of hand-made descriptors.
const Bytes kVendorCollection = {0x06, 0x00, 0xFF,   // Usage Page (vendor 0xFF00)
                                 0x09, 0x01,         // Usage (1)
                                 0xA1, 0x01,         // Collection (Application)
                                 0x15, 0x00,         // Logical Minimum (0)
                                 0x26, 0xFF, 0x00};  // Logical Maximum (255)
const Bytes kEndCollection = {0xC0};

// Joins the parts in the order given; the order matters because global items such as Report ID act
// on the main items that follow them.
Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Each call repeats the Usage because it is a local item, which a main item uses up; size and
// count are global and would stay in force for later fields.
Bytes bytesReport(std::uint8_t count, std::uint8_t mainItem)
{
    return {0x75, 0x08, 0x95, count, 0x09, 0x01, mainItem, 0x02};  // Report Size 8, Count, Usage, Input/Output
}
// The low two bits of these prefixes announce one data byte, the 0x02 that bytesReport appends.
constexpr std::uint8_t kInput = 0x81;
constexpr std::uint8_t kOutput = 0x91;
constexpr std::uint8_t kFeature = 0xB1;

struct Case {
    std::string name;
    Bytes descriptor;
    // Bytes including the report ID, so a 64-byte report is 65; 0 means the direction has no
    // report, and then no ID byte is counted either.
    int input;
    int output;
    bool numbered;
};

// GoogleTest finds this by its name and signature; without it a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ParseReportDescriptor : public ::testing::TestWithParam<Case> {};

TEST_P(ParseReportDescriptor, GivesLengthsWithReportIdByte)
{
    const Case& c = GetParam();
    const ReportLengths lengths = parseReportDescriptor(c.descriptor);
    EXPECT_EQ(lengths.input, c.input);
    EXPECT_EQ(lengths.output, c.output);
    EXPECT_EQ(lengths.numbered, c.numbered);
}

// The Bytes constants must stay above this table, since objects in one file are initialised in
// order of definition. In NumberedReportsTakeTheLargestPerDirection the inputs are 8 and 32 bytes
// and the outputs 4 and 16, giving 32 + 1 = 33 and 16 + 1 = 17. Several malformed cases declare
// only an input, so an output of 65 instead of 0 shows that the whole parse was dropped.
// ReportLongerThanTheKernelAllows multiplies 32 by 0xFFFFFFFF, a bit count that does not fit in 32
// bits.
const Case kCases[] = {
    {"VendorUnit64InOut",
     cat({kVendorCollection, bytesReport(64, kInput), bytesReport(64, kOutput), kEndCollection}), 65, 65, false},
    {"DifferentSizesPerDirection",
     cat({kVendorCollection, bytesReport(64, kInput), bytesReport(8, kOutput), kEndCollection}), 65, 9, false},
    {"ItemsOfOneReportAddUp",
     cat({kVendorCollection, bytesReport(32, kInput), bytesReport(32, kInput), bytesReport(1, kOutput),
          kEndCollection}),
     65, 2, false},
    {"NumberedReportsTakeTheLargestPerDirection",
     cat({kVendorCollection,
          {0x85, 0x01}, bytesReport(8, kInput),
          {0x85, 0x02}, bytesReport(32, kInput), bytesReport(4, kOutput),
          {0x85, 0x03}, bytesReport(16, kOutput),
          kEndCollection}),
     33, 17, true},
    {"FeatureReportsDoNotCount",
     cat({kVendorCollection, bytesReport(8, kInput), bytesReport(8, kOutput), bytesReport(200, kFeature),
          kEndCollection}),
     9, 9, false},
    {"BitFieldsRoundUpToBytes",
     // Three 1-bit buttons, then 12 bits: 15 bits are 2 bytes.
     {0x05, 0x09, 0xA1, 0x01, 0x75, 0x01, 0x95, 0x03, 0x81, 0x02, 0x75, 0x04, 0x95, 0x03, 0x81, 0x02, 0xC0},
     3, 0, false},
    {"InputOnlyHasNoOutputReport",
     cat({kVendorCollection, bytesReport(4, kInput), kEndCollection}), 5, 0, false},
    {"PopRestoresPushedSizes",
     cat({kVendorCollection,
          {0x75, 0x08, 0x95, 0x10, 0xA4},  // size 8, count 16, Push
          {0x75, 0x01, 0x95, 0x01, 0xB4},  // size 1, count 1, Pop
          {0x09, 0x01, 0x81, 0x02},        // Input of the pushed 16 bytes
          kEndCollection}),
     17, 0, false},
    {"FourByteDataAndLongItemsAreSkipped",
     cat({kVendorCollection,
          {0x27, 0xFF, 0xFF, 0x00, 0x00},  // Logical Maximum, 4-byte data
          {0xFE, 0x02, 0x10, 0xAA, 0xBB},  // a long item with 2 data bytes
          bytesReport(64, kInput), bytesReport(64, kOutput), kEndCollection}),
     65, 65, false},
    // Malformed or useless descriptors fall back to the unit's lengths.
    {"Empty", {}, 65, 65, false},
    {"TruncatedItemData", cat({kVendorCollection, {0x75, 0x08, 0x95, 0x40, 0x81, 0x02, 0x26, 0xFF}}), 65, 65, false},
    {"TruncatedLongItem", {0xFE, 0x05, 0x10, 0x01}, 65, 65, false},
    {"ReservedItemType", {0x0C, 0x75, 0x08, 0x95, 0x40, 0x81, 0x02}, 65, 65, false},
    {"PopWithoutPush", cat({kVendorCollection, {0xB4}, bytesReport(64, kInput), kEndCollection}), 65, 65, false},
    {"ReportIdZero", cat({kVendorCollection, {0x85, 0x00}, bytesReport(64, kInput), kEndCollection}), 65, 65, false},
    {"ReportLongerThanTheKernelAllows",
     {0x75, 0x20, 0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0x81, 0x02}, 65, 65, false},
    {"NoInputOrOutputReport", cat({kVendorCollection, bytesReport(8, kFeature), kEndCollection}), 65, 65, false},
    {"Garbage", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 65, 65, false},
};

// The case name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ParseReportDescriptor, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

#ifdef _WIN32
// What is not a HID device has no capabilities: the unit's own lengths are used.
TEST(ReadReportLengths, FallsBackWhenTheHandleIsNoHidDevice)
{
    // CreateFile signals failure with INVALID_HANDLE_VALUE, which is not null, so both values are
    // tried.
    for (void* handle : {static_cast<void*>(INVALID_HANDLE_VALUE), static_cast<void*>(nullptr)}) {
        const ReportLengths lengths = readReportLengths(handle);
        EXPECT_EQ(lengths.input, 65);
        EXPECT_EQ(lengths.output, 65);
        EXPECT_FALSE(lengths.numbered);
    }
}
#else
TEST(ReportDescriptorPath, IsTheHidrawNodesSysfsDescriptor)
{
    // The node's name alone selects the sysfs entry: a full /dev path and a bare name are both
    // accepted.
    EXPECT_EQ(reportDescriptorPath("/dev/hidraw3"), "/sys/class/hidraw/hidraw3/device/report_descriptor");
    EXPECT_EQ(reportDescriptorPath("hidraw12"), "/sys/class/hidraw/hidraw12/device/report_descriptor");
}

TEST(ReadReportLengths, FallsBackWhenTheDescriptorCannotBeRead)
{
    const ReportLengths lengths = readReportLengths("/dev/hidraw-that-does-not-exist");
    EXPECT_EQ(lengths.input, 65);
    EXPECT_EQ(lengths.output, 65);
    EXPECT_FALSE(lengths.numbered);
}
#endif

}  // namespace
}  // namespace velmora::hid
