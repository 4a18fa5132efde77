#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::hid {

// Report lengths in bytes as the HID capabilities count them: the largest report of each
// direction plus one byte for the report ID, whether or not the device numbers its reports
// (a vendor device with 64-byte reports therefore has 65-byte reports).
struct ReportLengths {
    int input = kFallbackLength;
    int output = kFallbackLength;
    // Whether the device numbers its reports; hidraw then keeps the ID as the first byte read.
    bool numbered = false;

    // Used when the descriptor cannot be read or makes no sense: the unit's own length.
    static constexpr int kFallbackLength = 65;
};

// Walks a HID report descriptor and sums the bits of each report. A direction the device
// declares no report for gets 0, as the system's capabilities would say; an empty or
// malformed descriptor gives the fallback lengths for both directions.
ReportLengths parseReportDescriptor(const std::vector<std::uint8_t>& descriptor);

#ifdef _WIN32
// The lengths Windows gives for an open HID handle (its capabilities, ID byte included); the
// fallback lengths if it gives none.
ReportLengths readReportLengths(void* handle);
#else
// Where sysfs keeps the report descriptor of a hidraw node such as "/dev/hidraw3".
std::string reportDescriptorPath(const std::string& deviceNode);

// Reads and parses the descriptor of a hidraw node; the fallback lengths if it is unreadable.
ReportLengths readReportLengths(const std::string& deviceNode);
#endif

}  // namespace velmora::hid
