/*
 * Draws the pulse pictures in memory and saves them as BMP files. DrawPulseDiagram splits the
 * width it is given into equal segments, paints the highlight first and the signal line and labels
 * over it, then reduces the result to a palette image. WritePulseDiagramFiles runs it for each
 * picture number of both trains at the file size. The functions share no state: the train alone
 * decides labels, counts, sizes and file names.
 */
#include "config/pulse_diagram_drawing.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QStringList>

#include <array>

namespace velmora {

namespace {

const QColor kPaper = Qt::white;
const QColor kInk = Qt::black;
const QColor kHighlightPaper(255, 226, 110);
const QColor kHighlightInk(200, 0, 0);

// Pixel rows count down from the top, so the smaller value is the higher level; both fit the
// 28-pixel picture height.
constexpr int kHighY = 4;   // a pulse
constexpr int kLowY = 23;   // a pause and the idle output
constexpr int kLeadIn = 8;  // idle output before the first pulse and after the last

QStringList Labels(PulseTrain train)
{
    if (train == PulseTrain::Unlock)
        return {QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("C1")};
    return {QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C2"), QStringLiteral("D2"),
            QStringLiteral("E2")};
}

// The segment a picture number highlights; -1 for none.
int HighlightedSegment(int number)
{
    if (number == 0)
        return 0;
    // Number 1 falls through to -1, while 2 gives segment 1 and 5 gives segment 4.
    if (number >= 2)
        return number - 1;
    return -1;
}

QFont LabelFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana"), QStringLiteral("Arial")});
    // A size in pixels does not follow the screen's DPI, as the box between the levels is a fixed
    // 18 pixels high.
    font.setPixelSize(11);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

int PictureCount(PulseTrain train)
{
    return train == PulseTrain::Unlock ? 4 : 6;
}

QSize PictureSize(PulseTrain train)
{
    return train == PulseTrain::Unlock ? QSize(148, 28) : QSize(241, 28);
}

QSize BuiltInSize(PulseTrain train)
{
    return train == PulseTrain::Unlock ? QSize(146, 28) : QSize(241, 28);
}

QString PictureFileName(PulseTrain train, int number)
{
    return QStringLiteral("ikony/%1%2.bmp")
        .arg(train == PulseTrain::Unlock ? QStringLiteral("Otworz") : QStringLiteral("Zamknij"))
        .arg(number);
}

QImage DrawPulseDiagram(PulseTrain train, QSize size, int number)
{
    const QStringList labels = Labels(train);
    const int segments = static_cast<int>(labels.size());
    const int highlighted = HighlightedSegment(number);
    const int segmentWidth = (size.width() - 2 * kLeadIn) / segments;
    // The division drops a remainder, which centring shares between both ends: width 146 with 3
    // segments gives 43-pixel segments starting at 8 and ending at 137.
    const int start = (size.width() - segmentWidth * segments) / 2;
    auto left = [&](int segment) { return start + segment * segmentWidth; };
    // Pulses are the even segments (A, C, E), pauses the odd ones (B, D).
    auto level = [](int segment) { return segment % 2 == 0 ? kHighY : kLowY; };

    QImage image(size, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    p.setFont(LabelFont());

    // Starts one pixel in, leaving both boundary columns to the edges drawn later.
    if (highlighted >= 0)
        p.fillRect(left(highlighted) + 1, 0, segmentWidth - 1, size.height(), kHighlightPaper);

    p.setPen(QPen(kInk, 1));
    p.drawLine(0, kLowY, left(0), kLowY);
    p.drawLine(left(segments), kLowY, size.width() - 1, kLowY);
    for (int s = 0; s < segments; ++s) {
        const bool lit = s == highlighted;
        p.setPen(QPen(lit ? kHighlightInk : kInk, lit ? 2 : 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawLine(left(s), level(s), left(s + 1), level(s));
        // Every boundary is an edge: the levels alternate and the train starts and ends idle.
        p.setPen(QPen(kInk, 1));
        p.drawLine(left(s), kHighY, left(s), kLowY);
        const QRect labelBox(left(s) + 1, kHighY + 1, segmentWidth - 1, kLowY - kHighY - 1);
        p.setPen(lit ? kHighlightInk : kInk);
        p.drawText(labelBox, Qt::AlignCenter, labels[s]);
    }
    p.setPen(QPen(kInk, 1));
    // The loop draws only each segment's left edge, so the last pulse's falling edge is drawn
    // here.
    p.drawLine(left(segments), kHighY, left(segments), kLowY);
    p.end();

    // Maps pixels to near palette colours instead of dither patterns, which would speckle the flat
    // areas.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

bool WritePulseDiagramFiles(const QString& folder, QString* error)
{
    const QDir dir(folder);
    for (PulseTrain train : {PulseTrain::Unlock, PulseTrain::Lock}) {
        for (int n = 0; n < PictureCount(train); ++n) {
            const QString path = dir.filePath(PictureFileName(train, n));
            // Saving does not create folders, so ikony must exist first; mkpath also succeeds when
            // it already does. The first failure stops the run and leaves earlier files in place.
            if (!QDir().mkpath(QFileInfo(path).path())
                || !DrawPulseDiagram(train, PictureSize(train), n).save(path, "BMP")) {
                *error = QStringLiteral("cannot write %1").arg(QDir::toNativeSeparators(path));
                return false;
            }
        }
    }
    return true;
}

}  // namespace velmora
