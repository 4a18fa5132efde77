#pragma once

#include <QString>

#include <array>

class QLabel;

namespace velmora {

class Dialogs;

// The two pulse-train pictures of the lock page. Each row of pulse settings has a picture of
// its own, loaded from the files beside the executable when the row is pointed at or edited;
// until the first file is loaded the plain diagrams built in here are shown.
class PulseDiagrams {
public:
    // The bits of showPulseDiagram's which.
    enum Which : int { Unlock = 1, Lock = 2, Both = Unlock | Lock };

    // exeDir ends with a path separator.
    PulseDiagrams(const QString& exeDir, Dialogs& dialogs, QLabel* imOtworz, QLabel* imZamknij);

    // Loads picture number into each diagram that which names and that does not show it yet.
    // A file that cannot be read is reported and leaves the diagram as it was (so the next
    // request tries again); when the unlock picture fails, the lock picture is not tried.
    void showPulseDiagram(int number, int which);

    // Forgets which pictures are shown: the next request for any number loads its file.
    void clearFlags();

    // The number whose file each diagram shows, -1 while it shows the built-in picture or
    // the flags were cleared.
    int openDiagramShown() const;
    int closeDiagramShown() const;

private:
    bool load(QLabel* label, const QString& relativeName);

    QString exeDir_;
    Dialogs& dialogs_;
    QLabel* imOtworz_;
    QLabel* imZamknij_;
    std::array<bool, 4> openDiagramShown_{};
    std::array<bool, 6> closeDiagramShown_{};
};

}  // namespace velmora
