#include "hid/report_descriptor.h"

#include <windows.h>

// MinGW's HID headers declare the functions without C linkage.
extern "C" {
#include <hidsdi.h>
}

namespace velmora::hid {

ReportLengths readReportLengths(void* handle)
{
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    if (!HidD_GetPreparsedData(handle, &preparsed))
        return {};
    HIDP_CAPS caps{};
    const NTSTATUS status = HidP_GetCaps(preparsed, &caps);
    HidD_FreePreparsedData(preparsed);
    // As on Linux: a device that declares no report at all is not believed.
    if (status != HIDP_STATUS_SUCCESS || (caps.InputReportByteLength == 0 && caps.OutputReportByteLength == 0))
        return {};
    ReportLengths lengths;
    lengths.input = caps.InputReportByteLength;
    lengths.output = caps.OutputReportByteLength;
    // Windows puts the ID byte first in every report, numbered or not; the reader drops it.
    lengths.numbered = false;
    return lengths;
}

}  // namespace velmora::hid
