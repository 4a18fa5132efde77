#pragma once

#include <QColor>
#include <QWidget>

#include <memory>
#include <optional>

namespace velmora {

class Ticker;
class TimeSource;

// An indicator lamp: a round or square glass lens in a dark rim, lit in its on-colour or dark
// in its off-colour. A blinking lamp starts its ticker when it is switched on; every tick
// alternates the lit and dark pictures and emits tick(). Switching it off stops the ticker;
// switching on a lamp that is already on changes nothing, so its ticker runs on undisturbed.
class Lamp : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool on READ isOn WRITE setOn)
    Q_PROPERTY(QColor onColour READ onColour WRITE setOnColour)
    Q_PROPERTY(QColor offColour READ offColour WRITE setOffColour)
    Q_PROPERTY(bool blinking READ isBlinking WRITE setBlinking)
    Q_PROPERTY(int blinkInterval READ blinkInterval WRITE setBlinkInterval)

public:
    enum class Shape { Round, Square };

    explicit Lamp(TimeSource& time, QWidget* parent = nullptr);
    ~Lamp() override;

    bool isOn() const { return on_; }
    void setOn(bool on);
    // Whether the lit picture is showing: while on, a blinking lamp alternates.
    bool isLit() const { return lit_; }

    QColor onColour() const { return onColour_; }
    void setOnColour(const QColor& colour);  // a lit lamp shows the new colour at once
    // The palette's button colour unless one has been set.
    QColor offColour() const;
    void setOffColour(const QColor& colour);

    Shape shape() const { return shape_; }
    void setShape(Shape shape);

    bool isBlinking() const { return blinking_; }
    // Takes effect at once for a lamp that is on.
    void setBlinking(bool blinking);
    int blinkInterval() const { return blinkIntervalMs_; }
    // Used from the next switch-on.
    void setBlinkInterval(int ms);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void tick();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onTickerTimeout();

    std::unique_ptr<Ticker> ticker_;
    bool on_ = false;
    bool lit_ = false;
    QColor onColour_ = QColor(0, 255, 0);
    std::optional<QColor> offColour_;
    Shape shape_ = Shape::Round;
    bool blinking_ = false;
    int blinkIntervalMs_ = 1000;
};

}  // namespace velmora
