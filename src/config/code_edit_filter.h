#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// One run of a code edit's change handler: the text without its first character that is
// not a digit, or nothing when the text is empty or all digits. The edit sets the result,
// which runs the handler again, until only digits are left.
std::optional<std::u16string> RemoveFirstNonDigit(std::u16string_view text);

// The caret position put back after the text was replaced: where it was, or the end of the
// shorter text.
int RestoredCaret(int caret, int length);

}  // namespace velmora
