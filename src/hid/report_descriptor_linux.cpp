/*
 * Finds a hidraw node's report descriptor in sysfs by the last part of the node's path, reads it
 * whole as bytes and leaves judging it to the parser.
 */
#include "hid/report_descriptor.h"

#include <fstream>
#include <iterator>

namespace velmora::hid {

std::string reportDescriptorPath(const std::string& deviceNode)
{
    const std::size_t slash = deviceNode.rfind('/');
    const std::string node = slash == std::string::npos ? deviceNode : deviceNode.substr(slash + 1);
    return "/sys/class/hidraw/" + node + "/device/report_descriptor";
}

ReportLengths readReportLengths(const std::string& deviceNode)
{
    std::ifstream file(reportDescriptorPath(deviceNode), std::ios::binary);
    if (!file)
        return {};
    // An empty file gives an empty vector, which the parser answers with the fallback lengths.
    const std::vector<std::uint8_t> descriptor{std::istreambuf_iterator<char>(file),
                                               std::istreambuf_iterator<char>()};
    return parseReportDescriptor(descriptor);
}

}  // namespace velmora::hid
