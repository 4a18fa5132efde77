/*
 * Removes one non-digit per call, so "1a2b" becomes "12b" and then "12", and keeps the caret
 * within the text.
 */
#include "config/code_edit_filter.h"

#include <algorithm>

namespace velmora {

std::optional<std::u16string> RemoveFirstNonDigit(std::u16string_view text)
{
    const auto it = std::find_if(text.begin(), text.end(), [](char16_t c) { return c < u'0' || c > u'9'; });
    if (it == text.end())
        return std::nullopt;
    std::u16string out(text);
    out.erase(static_cast<std::size_t>(it - text.begin()), 1);
    return out;
}

int RestoredCaret(int caret, int length)
{
    // A negative length counts as 0, since clamp needs ordered bounds.
    return std::clamp(caret, 0, std::max(length, 0));
}

}  // namespace velmora
