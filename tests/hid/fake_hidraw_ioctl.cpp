// Lets hidapi open a pseudo-terminal as if it were a hidraw node.
//
// hidapi asks a node for its report descriptor when it opens it, and refuses a node that
// cannot answer. The test binary defines ioctl() itself, which the dynamic linker prefers to
// the C library's for hidapi too: the two descriptor requests get a vendor descriptor with
// unnumbered 64-byte reports when the node is a terminal, and everything else goes on to the
// real ioctl().

#include <linux/hidraw.h>

#include <dlfcn.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace {

const unsigned char kDescriptor[] = {
    0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08,
    0x95, 0x40, 0x09, 0x01, 0x81, 0x02, 0x95, 0x40, 0x09, 0x01, 0x91, 0x02, 0xC0,
};

using IoctlFn = int (*)(int, unsigned long, void*);

IoctlFn realIoctl()
{
    static const auto fn = reinterpret_cast<IoctlFn>(dlsym(RTLD_NEXT, "ioctl"));
    return fn;
}

}  // namespace

extern "C" int ioctl(int fd, unsigned long request, ...)
{
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);

    const bool descriptorRequest = request == HIDIOCGRDESCSIZE || request == HIDIOCGRDESC;
    if (!descriptorRequest || !isatty(fd))
        return realIoctl()(fd, request, argument);
    if (request == HIDIOCGRDESCSIZE) {
        *static_cast<int*>(argument) = sizeof kDescriptor;
        return 0;
    }
    auto* descriptor = static_cast<hidraw_report_descriptor*>(argument);
    if (descriptor->size > sizeof kDescriptor) {
        errno = EINVAL;
        return -1;
    }
    std::memcpy(descriptor->value, kDescriptor, descriptor->size);
    return 0;
}
