#pragma once

#include <QSpinBox>

namespace velmora {

// A numeric field whose number cannot be typed: it changes only by its step per click of a
// button or press of the Up or Down key, with the button's auto-repeat (first repeat after
// 400 ms, then every 100 ms). Disabled, it is drawn in the button-face colour.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 100;

    explicit SpinEdit(QWidget* parent = nullptr);

    // The background the field is drawn with in its present state.
    QColor backgroundColour() const;

signals:
    // The edit received or lost the input focus inside the window (not by the window
    // itself being activated or deactivated).
    void entered();
    void left();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void applyColours();
};

}  // namespace velmora
