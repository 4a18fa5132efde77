#pragma once

#include <QLineEdit>

namespace velmora {

// A button-code field of page 1: the user types at most five characters, and every
// character that is not a digit is removed as soon as it arrives, whether typed, pasted or
// put there by the program. A longer text put there by the program stays whole (the user
// can shorten it, not lengthen it).
class CodeEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kMaxTyped = 5;

    explicit CodeEdit(QWidget* parent = nullptr);

private:
    void limitTypedLength();
    void filterDigits();

    int committedLength_ = 0;
};

}  // namespace velmora
