#pragma once

#include <QByteArray>

namespace velmora::testing {

// What the INI writers write for a text given here with '\n' line ends: the system's own line
// ends, CR LF on Windows.
inline QByteArray SystemLineEnds(QByteArray text)
{
#ifdef _WIN32
    text.replace("\n", "\r\n");
#endif
    return text;
}

}  // namespace velmora::testing
