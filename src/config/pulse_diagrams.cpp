/*
 * Shows the requested pulse picture in one or both labels, reading a file only when that label
 * does not show it already. Each diagram has one flag per picture number, with at most one set.
 * The pictures drawn at the start set none, so even the plain picture is read from its file when
 * first asked for.
 */
#include "config/pulse_diagrams.h"

#include "config/pulse_diagram_drawing.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace velmora {

namespace {

// Guards the indexing that follows it. Number 4 passes for the lock's six flags but not for the
// unlock's four, so asking both for 4 loads the lock picture alone.
template <std::size_t N>
bool Covers(const std::array<bool, N>& flags, int number)
{
    return number >= 0 && static_cast<std::size_t>(number) < flags.size();
}

// Setting one flag clears the others; a number out of range would clear them all.
template <std::size_t N>
void MarkShown(std::array<bool, N>& flags, int number)
{
    for (std::size_t i = 0; i < flags.size(); ++i)
        flags[i] = static_cast<int>(i) == number;
}

template <std::size_t N>
int Shown(const std::array<bool, N>& flags)
{
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i])
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

PulseDiagrams::PulseDiagrams(const QString& exeDir, Dialogs& dialogs, QLabel* imOtworz, QLabel* imZamknij)
    : exeDir_(exeDir), dialogs_(dialogs), imOtworz_(imOtworz), imZamknij_(imZamknij)
{
    imOtworz_->setAlignment(Qt::AlignCenter);
    imOtworz_->setPixmap(QPixmap::fromImage(
        DrawPulseDiagram(PulseTrain::Unlock, BuiltInSize(PulseTrain::Unlock), kPlainPicture)));
    imZamknij_->setPixmap(
        QPixmap::fromImage(DrawPulseDiagram(PulseTrain::Lock, BuiltInSize(PulseTrain::Lock), kPlainPicture)));
}

void PulseDiagrams::showPulseDiagram(int number, int which)
{
    // A number the diagram has no picture for asks nothing of that diagram.
    if ((which & Unlock) && Covers(openDiagramShown_, number) && !openDiagramShown_[number]) {
        if (!load(imOtworz_, PictureFileName(PulseTrain::Unlock, number)))
            return;
        MarkShown(openDiagramShown_, number);
    }
    if ((which & Lock) && Covers(closeDiagramShown_, number) && !closeDiagramShown_[number]) {
        if (!load(imZamknij_, PictureFileName(PulseTrain::Lock, number)))
            return;
        MarkShown(closeDiagramShown_, number);
    }
}

// The labels keep their pictures; only the record of them goes.
void PulseDiagrams::clearFlags()
{
    openDiagramShown_.fill(false);
    closeDiagramShown_.fill(false);
}

int PulseDiagrams::openDiagramShown() const
{
    return Shown(openDiagramShown_);
}

int PulseDiagrams::closeDiagramShown() const
{
    return Shown(closeDiagramShown_);
}

bool PulseDiagrams::load(QLabel* label, const QString& relativeName)
{
    // Plain joining, hence the separator exeDir_ must end with.
    const QString path = exeDir_ + relativeName;
    // The file is read into a separate image, so a failed load never touches the label.
    QImage picture;
    if (!picture.load(path)) {
        dialogs_.message(Dialogs::Icon::Error, kErrorTitle,
                         QCoreApplication::translate("velmora::PulseDiagrams", "Nie można otworzyć pliku %1.")
                             .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    label->setPixmap(QPixmap::fromImage(picture));
    return true;
}

}  // namespace velmora
