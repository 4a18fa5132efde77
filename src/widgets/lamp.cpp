/*
 * Shows a lamp as a ready-made picture chosen by its state. The setters and the ticker change on_,
 * lit_ and the colours and then ask for a repaint; paintEvent picks the base colour and fetches
 * the picture from the application-wide pixmap cache, drawing it only if it is missing. on_ is
 * what the caller asked for, while lit_ is the phase now showing, and the two differ only in the
 * dark half of a blink.
 */
#include "widgets/lamp.h"

#include "platform/time_source.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QRadialGradient>

#include <algorithm>

namespace velmora {

namespace {

constexpr int kDefaultSize = 16;

QPainterPath ShapePath(const QRectF& rect, Lamp::Shape shape)
{
    QPainterPath path;
    if (shape == Lamp::Shape::Round) {
        path.addEllipse(rect);
    } else {
        const qreal radius = rect.width() * 0.14;
        path.addRoundedRect(rect, radius, radius);
    }
    return path;
}

// The largest centred square, drawn in by half a pixel so that the one-pixel outline falls on
// whole pixels. A 20 by 16 widget gives a square of side 15 at (2.5, 0.5).
QRectF OuterRect(QSize size)
{
    const qreal side = std::min(size.width(), size.height());
    return {(size.width() - side) / 2.0 + 0.5, (size.height() - side) / 2.0 + 0.5, side - 1.0, side - 1.0};
}

void DrawBezel(QPainter& p, const QRectF& outer, Lamp::Shape shape)
{
    QLinearGradient bezel(outer.topLeft(), outer.bottomRight());
    bezel.setColorAt(0.0, QColor(40, 40, 40));
    bezel.setColorAt(1.0, QColor(150, 150, 150));
    p.setPen(QPen(QColor(25, 25, 25), 1.0));
    p.setBrush(bezel);
    p.drawPath(ShapePath(outer, shape));
}

// A lens of coloured glass set in a dark bezel: the bezel is shaded as if lit from the top
// left, the lens gets a radial gradient that is brightest up and left of its centre, and a
// soft reflection sits on its upper half. A dark lens keeps a faint reflection so it still
// reads as glass.
void DrawLamp(QImage& picture, QSize size, Lamp::Shape shape, bool lit, const QColor& base)
{
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = OuterRect(size);
    const qreal side = outer.width() + 1.0;
    // Side 16 gives a rim of 1.92; at side 8 the share would be 0.96, so the minimum of 1.5
    // applies.
    const qreal rim = std::max<qreal>(1.5, side * 0.12);
    const QRectF lens = outer.adjusted(rim, rim, -rim, -rim);

    DrawBezel(p, outer, shape);

    const QPointF centre = lens.center();
    const qreal radius = lens.width() * 0.75;
    // The focus lies about 0.28 lens widths from the centre, well inside the gradient's radius of
    // 0.75.
    const QPointF focus(centre.x() - lens.width() * 0.18, centre.y() - lens.height() * 0.22);
    QRadialGradient glass(centre, radius, focus);
    glass.setColorAt(0.0, lit ? base.lighter(170) : base.lighter(118));
    glass.setColorAt(0.45, base);
    glass.setColorAt(1.0, base.darker(lit ? 190 : 150));
    p.setPen(QPen(QColor(0, 0, 0, 110), 0.8));
    p.setBrush(glass);
    p.drawPath(ShapePath(lens, shape));

    const QRectF shine(lens.left() + lens.width() * 0.2, lens.top() + lens.height() * 0.08, lens.width() * 0.6,
                       lens.height() * 0.42);
    QLinearGradient reflection(shine.topLeft(), shine.bottomLeft());
    reflection.setColorAt(0.0, QColor(255, 255, 255, lit ? 190 : 120));
    reflection.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(reflection);
    p.drawPath(ShapePath(shine, shape));
}

QImage LampImage(QSize size, qreal dpr, Lamp::Shape shape, bool lit, const QColor& base)
{
    // Size 16 at a ratio of 1.5 makes 24 by 24 pixels; with the ratio set on the image, DrawLamp
    // can go on working in widget coordinates.
    QImage picture((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(dpr);
    // A new QImage holds uninitialised pixels, which would show around the lamp.
    picture.fill(Qt::transparent);
    DrawLamp(picture, size, shape, lit, base);
    return picture;
}

// Each lamp state is drawn once, then every lamp in that state and size shows the same
// picture: a page of lamps repaints by copying pixmaps.
QPixmap CachedPicture(QSize size, qreal dpr, Lamp::Shape shape, bool lit, const QColor& base)
{
    // Whatever changes the picture must be part of the key, or a lamp would be given the picture
    // of another state.
    const QString key = QStringLiteral("velmora-lamp:%1:%2x%3@%4:%5:%6")
                            .arg(shape == Lamp::Shape::Round ? QLatin1Char('r') : QLatin1Char('s'))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(dpr)
                            .arg(lit ? 1 : 0)
                            .arg(base.rgba(), 8, 16, QLatin1Char('0'));
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap::fromImage(LampImage(size, dpr, shape, lit, base));
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

}  // namespace

Lamp::Lamp(TimeSource& time, QWidget* parent) : QWidget(parent), ticker_(time.createTicker())
{
    ticker_->setSingleShot(false);
    connect(ticker_.get(), &Ticker::timeout, this, &Lamp::onTickerTimeout);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Defined here because destroying the unique_ptr needs the full Ticker type, which the header only
// forward-declares.
Lamp::~Lamp() = default;

void Lamp::setOn(bool on)
{
    if (on == on_)
        return;
    on_ = on;
    // A blink starts with its lit half.
    lit_ = on;
    if (on && blinking_)
        ticker_->start(blinkIntervalMs_);
    else
        ticker_->stop();
    update();
}

void Lamp::setOnColour(const QColor& colour)
{
    if (colour == onColour_)
        return;
    onColour_ = colour;
    // repaint() draws before this call returns, unlike update(), which waits for the event loop.
    if (lit_)
        repaint();
}

QColor Lamp::offColour() const
{
    return offColour_.value_or(palette().color(QPalette::Button));
}

void Lamp::setOffColour(const QColor& colour)
{
    offColour_ = colour;
    if (!lit_)
        update();
}

void Lamp::setShape(Shape shape)
{
    shape_ = shape;
    update();
}

void Lamp::setBlinking(bool blinking)
{
    if (blinking == blinking_)
        return;
    blinking_ = blinking;
    // A lamp that is off only remembers the setting; setOn starts the ticker later.
    if (!on_)
        return;
    if (blinking) {
        ticker_->start(blinkIntervalMs_);
    } else {
        ticker_->stop();
        // The blink may have stopped in its dark half, and a steady lamp that is on must be lit.
        lit_ = true;
        update();
    }
}

void Lamp::setBlinkInterval(int ms)
{
    // Only stored: a running ticker keeps its old interval until setOn or setBlinking starts it
    // again.
    blinkIntervalMs_ = std::max(1, ms);
}

QSize Lamp::sizeHint() const
{
    return {kDefaultSize, kDefaultSize};
}

QSize Lamp::minimumSizeHint() const
{
    return {8, 8};
}

void Lamp::onTickerTimeout()
{
    // Flipped before tick() goes out, so a directly connected slot reads the new phase from
    // isLit().
    lit_ = !lit_;
    update();
    emit tick();
}

void Lamp::paintEvent(QPaintEvent*)
{
    const QColor base = lit_ ? onColour_ : offColour().darker(125);
    QPainter p(this);
    p.drawPixmap(0, 0, CachedPicture(size(), devicePixelRatioF(), shape_, lit_, base));
}

}  // namespace velmora
