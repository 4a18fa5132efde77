#include "app/artwork.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

QPixmap LogoPixmap(QSize size)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, size.height());
    background.setColorAt(0, QColor(0x1d, 0x3b, 0x6e));
    background.setColorAt(1, QColor(0x0b, 0x1a, 0x33));
    p.fillRect(pixmap.rect(), background);

    // A shield with a padlock slot: the sign of a security product.
    const qreal h = size.height() - 12;
    const QPointF origin(10, 6);
    QPainterPath shield;
    shield.moveTo(origin + QPointF(h * 0.4, 0));
    shield.lineTo(origin + QPointF(h * 0.8, h * 0.15));
    shield.cubicTo(origin + QPointF(h * 0.8, h * 0.6), origin + QPointF(h * 0.6, h * 0.85), origin + QPointF(h * 0.4, h));
    shield.cubicTo(origin + QPointF(h * 0.2, h * 0.85), origin + QPointF(0, h * 0.6), origin + QPointF(0, h * 0.15));
    shield.closeSubpath();
    p.setPen(QPen(QColor(0xf2, 0xc1, 0x4e), 2));
    p.setBrush(QColor(0xc6, 0x28, 0x28));
    p.drawPath(shield);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(origin + QPointF(h * 0.4, h * 0.42), h * 0.1, h * 0.1);
    p.drawRect(QRectF(origin + QPointF(h * 0.36, h * 0.45), QSizeF(h * 0.08, h * 0.25)));

    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(static_cast<int>(size.height() * 0.42));
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(font);
    p.setPen(Qt::white);
    const QRectF textRect(h * 0.8 + 18, 0, size.width() - h * 0.8 - 20, size.height() * 0.68);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("VELMORA"));
    font.setPixelSize(static_cast<int>(size.height() * 0.2));
    font.setBold(false);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    p.setFont(font);
    p.setPen(QColor(0xf2, 0xc1, 0x4e));
    p.drawText(QRectF(h * 0.8 + 18, size.height() * 0.66, size.width(), size.height() * 0.3),
               Qt::AlignLeft | Qt::AlignTop, QCoreApplication::translate("velmora::Artwork", "serwis alarmów"));
    return pixmap;
}

QIcon ToolIcon(ToolIconKind kind)
{
    QPixmap pixmap(24, 24);
    // A new pixmap holds undefined pixels, so it is cleared first. A kind without a branch below
    // would come back as this empty picture.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case ToolIconKind::Open: {
        p.setPen(QPen(QColor(0x8a, 0x62, 0x10), 1));
        p.setBrush(QColor(0xe8, 0xb8, 0x3a));
        // Coordinates end in .5 so that a one-pixel pen centred on them fills whole pixels and
        // stays sharp.
        p.drawRect(QRectF(2.5, 6.5, 17, 13));
        p.drawRect(QRectF(2.5, 4.5, 7, 3));
        p.setBrush(QColor(0xf7, 0xd7, 0x6b));
        QPolygonF flap({QPointF(5.5, 10.5), QPointF(22.5, 10.5), QPointF(19.5, 19.5), QPointF(2.5, 19.5)});
        p.drawPolygon(flap);
        break;
    }
    case ToolIconKind::Save: {
        p.setPen(QPen(QColor(0x1b, 0x2f, 0x5c), 1));
        p.setBrush(QColor(0x35, 0x5f, 0xb3));
        p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 3.5, 11, 7));
        p.setBrush(QColor(0xc8, 0xcf, 0xdc));
        p.drawRect(QRectF(7.5, 13.5, 9, 7));
        break;
    }
    case ToolIconKind::Report: {
        // A printed page with a dog-ear and lines of text.
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(4.5, 2.5), QPointF(14.5, 2.5), QPointF(19.5, 7.5), QPointF(19.5, 21.5),
                                 QPointF(4.5, 21.5)}));
        p.setBrush(QColor(0xdd, 0xdd, 0xdd));
        p.drawPolygon(QPolygonF({QPointF(14.5, 2.5), QPointF(14.5, 7.5), QPointF(19.5, 7.5)}));
        p.setPen(QPen(QColor(0x35, 0x5f, 0xb3), 1.2));
        // The first line stops at x 12 to clear the folded corner, which starts at x 14.5 and
        // reaches down to y 7.5; the lower lines run to 17.
        for (qreal y : {7.0, 10.5, 14.0, 17.5})
            p.drawLine(QPointF(7, y), QPointF(y < 8 ? 12 : 17, y));
        break;
    }
    case ToolIconKind::Password: {
        p.setPen(QPen(QColor(0x7a, 0x5a, 0x00), 1.2));
        p.setBrush(QColor(0xf2, 0xc1, 0x4e));
        p.drawEllipse(QRectF(2.5, 7.5, 9, 9));
        p.drawRect(QRectF(11, 10.5, 11, 3));
        p.drawRect(QRectF(17, 13.5, 2, 3));
        p.drawRect(QRectF(20, 13.5, 2, 4));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(5, 10, 4, 4));
        break;
    }
    case ToolIconKind::Exit: {
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
        p.setBrush(QColor(0xdd, 0xdd, 0xdd));
        p.drawRect(QRectF(3.5, 2.5, 11, 19));
        p.setPen(QPen(QColor(0xc6, 0x28, 0x28), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(9, 12), QPointF(21, 12));
        p.drawLine(QPointF(17, 8), QPointF(21, 12));
        p.drawLine(QPointF(17, 16), QPointF(21, 12));
        break;
    }
    case ToolIconKind::Archive: {
        // A filing cabinet of two drawers, each with its handle.
        p.setPen(QPen(QColor(0x4a, 0x4a, 0x4a), 1));
        p.setBrush(QColor(0x9c, 0xa8, 0xb4));
        p.drawRect(QRectF(4.5, 2.5, 15, 19));
        p.setBrush(QColor(0xd4, 0xdb, 0xe2));
        p.drawRect(QRectF(6.5, 4.5, 11, 7));
        p.drawRect(QRectF(6.5, 13.5, 11, 6));
        p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 8), QPointF(14, 8));
        p.drawLine(QPointF(10, 16.5), QPointF(14, 16.5));
        break;
    }
    }
    return QIcon(pixmap);
}

}  // namespace velmora
