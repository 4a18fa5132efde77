#pragma once

#include <QtGlobal>

namespace velmora::archive {

// The number page 7 shows as the four digits of "Numer seryjny" for a SerialWord: what a
// fitter reads off the screen and types into a search.
quint32 ShownSerialNumberOf(quint32 serialWord);

}  // namespace velmora::archive
