#include "config/code_edit.h"

#include "config/code_edit_filter.h"

#include <algorithm>

namespace velmora {

CodeEdit::CodeEdit(QWidget* parent) : QLineEdit(parent)
{
    // textEdited comes for the user's changes only, and before textChanged. A plain
    // maximum length would also cut a longer text that the program puts in.
    connect(this, &QLineEdit::textEdited, this, &CodeEdit::limitTypedLength);
    connect(this, &QLineEdit::textChanged, this, &CodeEdit::filterDigits);
}

void CodeEdit::limitTypedLength()
{
    QString t = text();
    const int limit = std::max(kMaxTyped, committedLength_);
    const int excess = static_cast<int>(t.size()) - limit;
    if (excess <= 0)
        return;
    // Of what was just inserted before the caret, what does not fit is dropped.
    const int caret = cursorPosition();
    const int from = std::max(0, caret - excess);
    t.remove(from, caret - from);
    t.truncate(limit);
    setText(t);
    setCursorPosition(std::min(from, static_cast<int>(t.size())));
}

void CodeEdit::filterDigits()
{
    // The signal's argument may be stale when a nested change already replaced the text.
    const QString t = text();
    committedLength_ = static_cast<int>(t.size());
    const int caret = cursorPosition();
    const std::optional<std::u16string> filtered = RemoveFirstNonDigit(t.toStdU16String());
    if (!filtered)
        return;
    // Setting the text runs this handler again for the next character to go.
    setText(QString::fromStdU16String(*filtered));
    setCursorPosition(RestoredCaret(caret, static_cast<int>(text().size())));
}

}  // namespace velmora
