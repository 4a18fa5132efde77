#pragma once

#include <QString>

class QIODevice;

namespace velmora {

// Why the system refused, in Polish, for a box or a terminal: the C library and Qt give these
// reasons in English. Capitalised, without a full stop, like the texts they replace.

// The reason for an errno value.
QString SystemErrorText(int errorNumber);

// The reason a file (or another device) could not be opened, read or written. Qt reports the
// system's reason as text only (the errno text); that text is recognised and put in Polish. A
// reason not recognised is described by the kind of failure.
QString FileErrorText(const QIODevice& file);

// A reason given as text only (Qt's errorString of a folder or a process, a library's message
// that ends with the C library's text): that text in Polish, when it is one of the known ones;
// empty otherwise.
QString KnownSystemReasonText(const QString& said);

}  // namespace velmora
