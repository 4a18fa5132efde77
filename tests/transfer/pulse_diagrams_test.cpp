/*
 * Checks how pulse diagram pictures are loaded from files into two labels, one for unlocking and
 * one for locking. The fixture writes a full set of pictures into a temporary folder; each test
 * then requests numbers, often after deleting or damaging a file. Results are read from three
 * places: the pixels in the labels, the number each diagram reports as shown, and the error boxes
 * recorded by the fake dialogs. An absent box matters as much as a present one, since it shows
 * that no read failed.
 */
#include "config/pulse_diagram_drawing.h"
#include "config/pulse_diagrams.h"
#include "support/fake_dialogs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace velmora::testing {
namespace {

// Converted to the same format as FileImage() gives, so that a comparison turns on the pixels and
// not on how each picture is stored.
QImage Shown(const QLabel& label)
{
    return label.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage FileImage(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

class PulseDiagramsTest : public ::testing::Test {
protected:
    PulseDiagramsTest()
    {
        QString error;
        // Runs after the members are built, so diagrams already exists when its files appear; the
        // pictures must therefore be read on request. EXPECT is used because ASSERT cannot return
        // from a constructor.
        EXPECT_TRUE(WritePulseDiagramFiles(dir.path(), &error)) << error.toStdString();
    }

    QString exeDir() const { return dir.path() + QLatin1Char('/'); }
    QString file(PulseTrain train, int n) const { return exeDir() + PictureFileName(train, n); }
    QString unlockFile(int n) const { return file(PulseTrain::Unlock, n); }
    QString lockFile(int n) const { return file(PulseTrain::Lock, n); }

    // Reads the file anew for the comparison, so it can be true only while that file still exists.
    bool showsUnlock(int n) const { return Shown(imOtworz) == FileImage(unlockFile(n)); }
    bool showsLock(int n) const { return Shown(imZamknij) == FileImage(lockFile(n)); }

    // The files the requests tried and could not read, in order.
    QStringList reported() const
    {
        QStringList out;
        for (const FakeDialogs::Shown& s : dialogs.shown) {
            EXPECT_EQ(s.icon, Dialogs::Icon::Error);
            EXPECT_EQ(s.title, "Błąd");
            // The message ends in the path and a full stop: "... pliku /tmp/q/ikony/Otworz0.bmp."
            // loses the stop, then everything up to the last blank, then the folders, leaving
            // Otworz0.bmp.
            out << QFileInfo(s.text.chopped(1).section(QLatin1Char(' '), -1)).fileName();
        }
        return out;
    }

    QTemporaryDir dir;
    FakeDialogs dialogs;
    QLabel imOtworz;
    QLabel imZamknij;
    // Must stay the last member: its initialiser uses the folder, the dialogs and both labels, and
    // members are built in the order they are declared.
    PulseDiagrams diagrams{exeDir(), dialogs, &imOtworz, &imZamknij};
};

TEST_F(PulseDiagramsTest, PictureFilesHaveTheirSizesAndEachHighlightsItsOwnRow)
{
    for (PulseTrain train : {PulseTrain::Unlock, PulseTrain::Lock}) {
        std::vector<QImage> pictures;
        for (int n = 0; n < PictureCount(train); ++n) {
            const QImage picture(file(train, n));
            ASSERT_FALSE(picture.isNull()) << file(train, n).toStdString();
            EXPECT_EQ(picture.size(), PictureSize(train));
            pictures.push_back(picture.convertToFormat(QImage::Format_RGB32));
        }
        // Compares each pair once. Two equal pictures would mean that a number does not change
        // what is highlighted.
        for (std::size_t a = 0; a < pictures.size(); ++a)
            for (std::size_t b = a + 1; b < pictures.size(); ++b)
                EXPECT_NE(pictures[a], pictures[b]) << "pictures " << a << " and " << b;
    }
    EXPECT_EQ(QImage(unlockFile(1)).size(), QSize(148, 28));
    EXPECT_EQ(QImage(lockFile(1)).size(), QSize(241, 28));
}

TEST_F(PulseDiagramsTest, BuiltInPlainDiagramsShowUntilTheFirstFileIsLoaded)
{
    // The built-in unlock picture is 146 wide and its files are 148, so size tells them apart. For
    // the lock both are 241, so there the reported number has to tell.
    EXPECT_EQ(imOtworz.pixmap().size(), QSize(146, 28));
    EXPECT_EQ(imZamknij.pixmap().size(), QSize(241, 28));
    EXPECT_EQ(DrawPulseDiagram(PulseTrain::Unlock, QSize(146, 28), 1).format(), QImage::Format_Indexed8);
    // -1 means that no file has been loaded yet, although a built-in picture is on view.
    EXPECT_EQ(diagrams.openDiagramShown(), -1);
    EXPECT_EQ(diagrams.closeDiagramShown(), -1);
}

TEST_F(PulseDiagramsTest, RequestLoadsItsPictureOnceAndANewNumberAgain)
{
    diagrams.showPulseDiagram(0, PulseDiagrams::Both);
    EXPECT_TRUE(showsUnlock(0));
    EXPECT_TRUE(showsLock(0));

    // A number already shown reads nothing: its file may be gone by now.
    QFile::remove(unlockFile(0));
    QFile::remove(lockFile(0));
    diagrams.showPulseDiagram(0, PulseDiagrams::Both);
    EXPECT_TRUE(dialogs.shown.empty());

    diagrams.showPulseDiagram(1, PulseDiagrams::Both);
    EXPECT_TRUE(showsUnlock(1));
    EXPECT_TRUE(showsLock(1));
    EXPECT_EQ(diagrams.openDiagramShown(), 1);
    EXPECT_EQ(diagrams.closeDiagramShown(), 1);

    // Back to 0: the file is read again, and its failure is reported with the flags left.
    diagrams.showPulseDiagram(0, PulseDiagrams::Unlock);
    // The file deleted above is missed only now. Just the last number is remembered, so loading 1
    // made 0 a new request; the failed read keeps both picture 1 and number 1.
    EXPECT_EQ(reported(), QStringList{"Otworz0.bmp"});
    EXPECT_TRUE(showsUnlock(1));
    EXPECT_EQ(diagrams.openDiagramShown(), 1);
}

TEST_F(PulseDiagramsTest, FailedFileIsTriedAgainOnTheNextRequest)
{
    // Keeps the real picture's bytes, so that the damaged file can be repaired under the same
    // name.
    const QByteArray good = [&] {
        QFile f(lockFile(3));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    {
        // The inner block closes the file, which flushes it, before the request reads it.
        QFile f(lockFile(3));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    diagrams.showPulseDiagram(3, PulseDiagrams::Lock);
    EXPECT_EQ(reported(), QStringList{"Zamknij3.bmp"});
    EXPECT_EQ(imZamknij.pixmap().size(), QSize(241, 28));  // still the built-in picture
    EXPECT_EQ(diagrams.closeDiagramShown(), -1);

    {
        QFile f(lockFile(3));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(good);
    }
    // The failure left the number at -1, so the same 3 counts as new and is read again.
    diagrams.showPulseDiagram(3, PulseDiagrams::Lock);
    EXPECT_TRUE(showsLock(3));
    // Still the one box from the first attempt: a successful load reports nothing.
    EXPECT_EQ(reported().size(), 1);
}

TEST_F(PulseDiagramsTest, UnlockAndLockDiagramsAreIndependent)
{
    diagrams.showPulseDiagram(2, PulseDiagrams::Unlock);
    EXPECT_TRUE(showsUnlock(2));
    EXPECT_EQ(diagrams.closeDiagramShown(), -1);
    EXPECT_EQ(imZamknij.pixmap().size(), QSize(241, 28));

    diagrams.showPulseDiagram(5, PulseDiagrams::Lock);
    EXPECT_TRUE(showsLock(5));
    EXPECT_TRUE(showsUnlock(2));
    EXPECT_EQ(diagrams.openDiagramShown(), 2);

    // Numbers the unlock diagram has no picture for leave it alone.
    diagrams.showPulseDiagram(4, PulseDiagrams::Both);
    // Both with 4 reaches the lock diagram although the unlock diagram is skipped. A number out of
    // range is no failure, unlike a missing file, which ends the request.
    EXPECT_TRUE(showsLock(4));
    EXPECT_EQ(diagrams.openDiagramShown(), 2);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PulseDiagramsTest, FailedUnlockPictureStopsTheRequestBeforeTheLockPicture)
{
    // Only the unlock file goes. The lock file for 1 is still there, so the untouched lock label
    // shows that the request ended early and not that its own read failed.
    QFile::remove(unlockFile(1));
    diagrams.showPulseDiagram(1, PulseDiagrams::Both);
    EXPECT_EQ(reported(), QStringList{"Otworz1.bmp"});
    EXPECT_EQ(diagrams.closeDiagramShown(), -1);
    EXPECT_EQ(imZamknij.pixmap().size(), QSize(241, 28));
}

TEST_F(PulseDiagramsTest, ClearedFlagsMakeTheNextRequestReadItsFile)
{
    diagrams.showPulseDiagram(1, PulseDiagrams::Both);
    // Makes a read visible: without clearFlags() the repeated 1 would be taken as already shown
    // and the missing file would raise no box.
    QFile::remove(unlockFile(1));
    diagrams.clearFlags();
    EXPECT_EQ(diagrams.openDiagramShown(), -1);
    diagrams.showPulseDiagram(1, PulseDiagrams::Both);
    EXPECT_EQ(reported(), QStringList{"Otworz1.bmp"});
}

TEST(PulseDiagramsWithoutPictures, KeepTheBuiltInPicturesAndReportEveryRequest)
{
    QTemporaryDir empty;
    FakeDialogs dialogs;
    QLabel imOtworz, imZamknij;
    PulseDiagrams diagrams(empty.path() + QLatin1Char('/'), dialogs, &imOtworz, &imZamknij);
    const QImage unlockBefore = Shown(imOtworz);
    const QImage lockBefore = Shown(imZamknij);

    diagrams.showPulseDiagram(0, PulseDiagrams::Unlock);
    // The same number again must raise a second box, because a failed load is not remembered as
    // shown.
    diagrams.showPulseDiagram(0, PulseDiagrams::Unlock);
    diagrams.showPulseDiagram(3, PulseDiagrams::Lock);
    diagrams.showPulseDiagram(1, PulseDiagrams::Both);

    // Four requests give four boxes. The last asks for both diagrams but adds one box, since it
    // stops at the unlock picture.
    ASSERT_EQ(dialogs.shown.size(), 4u);
    // The pictures are looked for in the ikony folder below the given one, and the message shows
    // the path with the platform's separators.
    const QString folder = QDir::toNativeSeparators(empty.path() + QStringLiteral("/ikony/"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Nie można otworzyć pliku %1Otworz0.bmp.").arg(folder));
    EXPECT_EQ(dialogs.shown[1].text, dialogs.shown[0].text);
    EXPECT_EQ(dialogs.shown[2].text, QStringLiteral("Nie można otworzyć pliku %1Zamknij3.bmp.").arg(folder));
    EXPECT_EQ(dialogs.shown[3].text, QStringLiteral("Nie można otworzyć pliku %1Otworz1.bmp.").arg(folder));
    EXPECT_EQ(Shown(imOtworz), unlockBefore);
    EXPECT_EQ(Shown(imZamknij), lockBefore);
}

}  // namespace
}  // namespace velmora::testing
