#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace velmora {

// The two pulse trains of the central-lock outputs: unlock A1 B1 C1, lock A1 B2 C2 D2 E2.
enum class PulseTrain { Unlock, Lock };

// Picture numbers: 1 is the plain diagram; 0, 2, 3 (and 4, 5 for the lock) highlight
// A1, B, C (D2, E2).
inline constexpr int kPlainPicture = 1;
int PictureCount(PulseTrain train);  // 4 for unlock, 6 for lock
QSize PictureSize(PulseTrain train);  // of the picture files: 148 x 28, 241 x 28
QSize BuiltInSize(PulseTrain train);  // of the pictures built into the window: 146 x 28, 241 x 28

// "ikony/Otworz<n>.bmp" or "ikony/Zamknij<n>.bmp", relative to the executable's folder.
QString PictureFileName(PulseTrain train, int number);

// A timing diagram: pulses high, pauses low, each segment labelled, and the segment of the
// picture number highlighted (none for the plain picture). 256 colours.
QImage DrawPulseDiagram(PulseTrain train, QSize size, int number);

// Writes every picture file into folder (which then holds ikony/...). On failure returns
// false and names the file in *error.
bool WritePulseDiagramFiles(const QString& folder, QString* error);

}  // namespace velmora
