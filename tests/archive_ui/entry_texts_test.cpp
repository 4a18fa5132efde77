/*
 * Checks the Polish texts built from archive entries and their memory images: which image of an
 * entry is shown, its caption, the differences between two images, and the listings of settings
 * and records. Most images come from UnitMemory, given an entry code, a pulse length in
 * milliseconds and optionally the remotes and tokens to store, so an expected text can be traced
 * back to those arguments. The texts are compared literally, including spacing and line order, so
 * a change of wording has to be made here too.
 */
#include "archive_ui/entry_texts.h"
#include "archive_images.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace velmora {
namespace {

using testing::Taught;
using testing::UnitMemory;

// SerialWord 0x0512A3C: year code 0 (2006), month 5, day 0x12 = 18, serial 0xA3C = 2620.
// SerialWord 0x1234567: year code 1 (2007), month 2, day 0x34 = 52, serial 0x567 = 1383.
constexpr Taught kRemote{0x0512A3C, 77};
// The emission number is wider than 16 bits on purpose: 0x010203 is shown as 0515, which is its
// low 16 bits, 0x0203 = 515, padded to four digits.
constexpr Taught kToken{0x1234567, 0x010203};

TEST(EntryTexts, ShownImageIsTheMemoryAfterWhenThereIsOneElseBefore)
{
    archive::Entry read;
    read.imageBefore = UnitMemory(QStringLiteral("12345"), 800);
    EXPECT_EQ(ShownImage(read), read.imageBefore);
    // The copy keeps its image before, so both are present and the one after has to win.
    archive::Entry write = read;
    write.imageAfter = UnitMemory(QStringLiteral("54321"), 800);
    EXPECT_EQ(ShownImage(write), write.imageAfter);
}

TEST(EntryTexts, CaptionSaysWhichMemoryOfTheEntryIsShown)
{
    archive::Entry entry;
    entry.timeUtc = QDateTime(QDate(2026, 3, 12), QTime(12, 5, 9), Qt::UTC);
    entry.station = QStringLiteral("Warsztat-1");
    entry.imageBefore = UnitMemory(QStringLiteral("12345"), 800);
    // The entry holds UTC while the caption shows local time; converting here the same way lets
    // the test pass in any time zone.
    const QString when = entry.timeUtc.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    struct Case {
        archive::Operation operation;
        bool after;
        QString caption;
    };
    // The last row is a write with no image after: the caption then has to say that the state
    // before the operation is shown.
    const Case cases[] = {
        {archive::Operation::Write, true,
         QStringLiteral("Zapis, %1, stanowisko Warsztat-1: stan centrali po operacji")},
        {archive::Operation::ConnectRead, false,
         QStringLiteral("Odczyt przy połączeniu, %1, stanowisko Warsztat-1: stan odczytany z centrali")},
        {archive::Operation::Read, false,
         QStringLiteral("Odczyt, %1, stanowisko Warsztat-1: stan odczytany z centrali")},
        {archive::Operation::Write, false,
         QStringLiteral("Zapis, %1, stanowisko Warsztat-1: stan centrali przed operacją")},
    };
    for (const Case& c : cases) {
        entry.operation = c.operation;
        // The image after gets the same bytes as the one before, so the caption can depend only on
        // its presence, not on a difference in content. Both fields are set in every round because
        // the entry is reused.
        entry.imageAfter = c.after ? entry.imageBefore : QByteArray();
        EXPECT_EQ(EntryCaption(entry), c.caption.arg(when));
    }
}

// After a Zapis whose end is not known, the image after is what was being written, never
// called the unit's state.
TEST(EntryTexts, CaptionOfAnInterruptedOrUncertainWriteDoesNotCallItTheUnitsState)
{
    archive::Entry entry;
    entry.timeUtc = QDateTime(QDate(2026, 3, 12), QTime(12, 5, 9), Qt::UTC);
    entry.station = QStringLiteral("Warsztat-1");
    entry.operation = archive::Operation::Write;
    entry.imageBefore = UnitMemory(QStringLiteral("12345"), 800);
    // Both images are present and stay the same below, so the result alone decides the wording.
    entry.imageAfter = UnitMemory(QStringLiteral("54321"), 800);
    const QString when = entry.timeUtc.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    entry.result = archive::Result::Interrupted;
    EXPECT_EQ(EntryCaption(entry),
              QStringLiteral("Zapis, %1, stanowisko Warsztat-1: co było zapisywane (operacja przerwana, stan centrali "
                             "nieznany)")
                  .arg(when));
    entry.result = archive::Result::Uncertain;
    EXPECT_EQ(EntryCaption(entry),
              QStringLiteral("Zapis, %1, stanowisko Warsztat-1: stan po zapisie, gdyby centrala przyjęła wszystko, co "
                             "zostało wysłane (niepewny)")
                  .arg(when));
}

TEST(EntryTexts, DifferenceNamesEachChangedSettingAndSlotFromTheFirstImageToTheSecond)
{
    const QByteArray before = UnitMemory(QStringLiteral("12345"), 800, {kRemote});
    // The remote in slot 1 is kept, so it must give no line; kToken is added both as remote 2 and
    // as token 1.
    const QByteArray after = UnitMemory(QStringLiteral("54321"), 1000, {kRemote, kToken}, {kToken});
    const QStringList lines = DifferenceText(before, QStringLiteral("V1.61"), after, QStringLiteral("V1.61"))
                                  .split(QLatin1Char('\n'));
    // Settings come first, then remotes, then tokens. Comparing the whole list also catches a
    // surplus line. Day 52 is no calendar day: the field 0x34 is printed as it stands, without
    // being checked or corrected.
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("Kod wejścia w programowanie przyciskiem: 12345 → 54321"),
                         QStringLiteral("Impulsy otwórz, A1: 800 ms → 1000 ms"),
                         QStringLiteral("Pilot 2: brak → Data produkcji: 2007.02.52  Numer seryjny: 1383   Numer "
                                        "emisji: 0515"),
                         QStringLiteral("Token 1: brak → Data produkcji: 2007.02.52  Numer seryjny: 1383   Numer "
                                        "emisji: 0515"),
                     }));
}

TEST(EntryTexts, DifferenceOfEqualImagesSaysThereIsNone)
{
    const QByteArray image = UnitMemory(QStringLiteral("12345"), 800, {kRemote});
    // The firmware names differ while the bytes are equal: a different version alone does not
    // count as a difference.
    EXPECT_EQ(DifferenceText(image, QStringLiteral("V1.61"), image, QStringLiteral("V1.30")),
              QStringLiteral("Brak różnic."));
}

TEST(EntryTexts, AnImageThatCannotBeReadIsSaidSoInsteadOfShownAsBlankMemory)
{
    const QByteArray image = UnitMemory(QStringLiteral("12345"), 800);
    struct Case {
        QByteArray image;
        QString firmware;
        QString said;
    };
    // An image cut to 255 bytes gets the same answer as an empty one. The last row has complete
    // bytes, so only its firmware name keeps it from being read.
    const Case cases[] = {
        {QByteArray(), QStringLiteral("V1.61"), QStringLiteral("Wpis nie zawiera pamięci centrali.")},
        {image.left(255), QStringLiteral("V1.61"), QStringLiteral("Wpis nie zawiera pamięci centrali.")},
        {image, QStringLiteral("V1.00"), QStringLiteral("Układ pamięci oprogramowania „V1.00” jest nieznany")},
    };
    for (const Case& c : cases) {
        // The first two rows share firmware and message, so the size is what tells them apart in a
        // failure.
        SCOPED_TRACE(c.firmware.toStdString() + " " + std::to_string(c.image.size()));
        // Only the beginning is compared, which leaves room for further text after the message.
        EXPECT_TRUE(ImageSettingsText(c.image, c.firmware).startsWith(c.said));
        EXPECT_TRUE(ImageRecordsText(c.image, c.firmware).startsWith(c.said));
        // The first image is readable, so the message must come from the second. In the V1.00 row
        // the bytes of both are equal, yet the unknown layout has to be reported rather than no
        // differences.
        EXPECT_TRUE(DifferenceText(image, QStringLiteral("V1.61"), c.image, c.firmware).startsWith(c.said));
    }
}

TEST(EntryTexts, RecordsAreListedAsPageSevenListsThem)
{
    const QStringList lines = ImageRecordsText(UnitMemory(QStringLiteral("12345"), 800, {kRemote}, {kToken}),
                                               QStringLiteral("V1.61"))
                                  .split(QLatin1Char('\n'));
    // An assertion rather than an expectation, since the indexes below, up to 10, would run past a
    // shorter list.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("Zaprogramowane piloty:"));
    EXPECT_EQ(lines[1], QStringLiteral("1. Data produkcji: 2006.05.18  Numer seryjny: 2620   Numer emisji: 0077"));
    // An empty slot keeps its line, with the number and a trailing space, so positions in the list
    // do not depend on how many slots are filled.
    EXPECT_EQ(lines[2], QStringLiteral("2. "));
    EXPECT_EQ(lines[6], QStringLiteral("Zaprogramowane tokeny:"));
    // The prefix is enough to show the slot is filled; the full text for kToken is compared in the
    // difference test.
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("1. Data produkcji: ")));
    EXPECT_EQ(lines[10], QStringLiteral("4. "));
}

TEST(EntryTexts, SettingsTextIsThatOfTheImagesOwnLayout)
{
    // The code and pulse length asserted below are the ones put into this image, so they have to
    // be read from its bytes.
    const QString text = ImageSettingsText(UnitMemory(QStringLiteral("54321"), 1000), QStringLiteral("V1.61"));
    EXPECT_TRUE(text.contains(QStringLiteral("Kod wejścia w programowanie przyciskiem: 54321")));
    EXPECT_TRUE(text.contains(QStringLiteral("Impulsy otwórz, A1: 1000 ms")));
}

}  // namespace
}  // namespace velmora
