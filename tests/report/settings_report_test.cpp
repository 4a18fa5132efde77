// The settings report of a known unit, read back with poppler: its text line by line, and its
// first page as a picture.
#include "history/history_ring.h"
#include "remotes/remote_records.h"
#include "report/settings_report.h"
#include "settings/device_image.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/settings_text.h"
#include "support/pdf_tools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace velmora::testing {
namespace {

DeviceImage knownImage()
{
    // The macro has to expand to a string literal, as it is joined to the file name at compile
    // time.
    QFile f(QStringLiteral(VELMORA_SETTINGS_TEST_DATA "/known_image.hex"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    DeviceImage image;
    std::size_t at = 0;
    // simplified() turns line breaks and repeated blanks into single spaces, so the split gives
    // one word for each byte and no empty ones. The bytes fill the image in file order from
    // address 0.
    for (const QByteArray& word : f.readAll().simplified().split(' '))
        image.setByte(at++, static_cast<std::uint8_t>(word.toUInt(nullptr, 16)));
    // Notices a data file with too few or too many bytes.
    EXPECT_EQ(at, DeviceImage::kSize);
    return image;
}

// Selects the layout by firmware version. Decoding the settings and listing the records both go
// through this map.
MemoryMap v161()
{
    MemoryMap map;
    map.select("V1.61");
    return map;
}

// What the window would print for the known unit, with a history long enough to need a
// second page for it.
ReportData knownReport()
{
    const DeviceImage image = knownImage();
    const MemoryMap map = v161();
    ReportData data;
    data.product = QStringLiteral("Orvanta");
    data.manufacturer = QStringLiteral("KORVELA");
    data.firmware = QStringLiteral("V1.61");
    data.devicePath = QStringLiteral("/dev/hidraw3");
    // A fixed time, so that the report's date line can be compared as text.
    data.madeAt = QDateTime(QDate(2026, 3, 14), QTime(9, 5));
    data.settings = AsPagesShow(DecodeSettings(image, map));
    data.records = ListRemotesAndTokens(image, map);
    // The known unit has none taught.
    data.records->remotes[1] = RowPrefix(2) + DescribeRecord(0x0A1B2C3, 4711);
    // The index counts from 0 and the row prefix from 1: tokens[0] is row 1, as remotes[1] above
    // is row 2. The rows left alone stay empty, which the tests rely on.
    data.records->tokens[0] = RowPrefix(1) + DescribeRecord(0x0123456, 0);
    std::vector<EventRow> history;
    // The times grow by 97 a row and the names alternate, so neighbouring rows differ: row 3 has
    // 291 and the arming text, row 4 has 388 and the disarming text.
    for (int n = 1; n <= 60; ++n)
        history.push_back({n, EventTimeText(EventTime(static_cast<std::uint32_t>(n) * 97, {2026, 3, 14, 9, 5})),
                           n % 2 ? "Uzbrojenie pilotem" : "Rozbrojenie pilotem", 0});
    data.history = history;
    return data;
}

class SettingsReportTest : public ::testing::Test {
protected:
    // A skip raised in SetUp keeps the test body from running, so without the tools the tests of
    // this fixture are reported as skipped, not failed.
    void SetUp() override
    {
        if (!HavePdfTools())
            GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are not installed";
    }

    // One path for the whole test: a second report replaces the first, so anything needed from the
    // first must be read before.
    QString pdfPath() const { return dir.filePath(QStringLiteral("raport.pdf")); }

    // The report written and read back as pages of normalised lines.
    std::vector<QStringList> writeAndRead(const ReportData& data)
    {
        QString error;
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // If reading fails, the empty text gives no pages, and the callers' checks go on from
        // there.
        EXPECT_TRUE(WriteSettingsReport(data, pdfPath(), &error)) << error.toStdString();
        const std::optional<QString> text = PdfText(pdfPath());
        EXPECT_TRUE(text) << "pdftotext failed";
        std::vector<QStringList> pages;
        // pdftotext puts a form feed after each page. Without SkipEmptyParts the one after the
        // last page would add an empty page to the count.
        for (const QString& page : text.value_or(QString()).split(QLatin1Char('\f'), Qt::SkipEmptyParts))
            pages.push_back(NormalisedLines(page));
        return pages;
    }

    static QStringList all(const std::vector<QStringList>& pages)
    {
        QStringList out;
        for (const QStringList& page : pages)
            out << page;
        return out;
    }

    // Each expected line, in its order, as a whole line of the report; the first missing one.
    static QString firstMissing(const QStringList& expected, const QStringList& lines)
    {
        // The search goes on behind the last match, so order and repeats both count: a line
        // expected twice must stand in the report twice. Other lines may lie in between. For a, b
        // in the lines a, x, b it finds 0, then searches from 1 and finds 2.
        qsizetype at = 0;
        for (const QString& line : expected) {
            at = lines.indexOf(line, at);
            if (at < 0)
                return line;
            ++at;
        }
        // Nothing was missing. The null string equals the QString() that the tests compare with.
        return {};
    }

    // Removes itself and the files in it when the test ends.
    QTemporaryDir dir;
};

TEST_F(SettingsReportTest, HoldsTheModelsTextOfEverySettingInThePagesOrder)
{
    const ReportData data = knownReport();
    const QStringList lines = all(writeAndRead(data));
    const QStringList expected = NormalisedLines(SettingsText(data.settings));
    // An empty or very short list would let firstMissing succeed without proving anything.
    ASSERT_GT(expected.size(), 40);
    EXPECT_EQ(firstMissing(expected, lines), QString()) << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SettingsReportTest, NamesTheUnitTheDateTheTaughtTransmittersAndTheEvents)
{
    const ReportData data = knownReport();
    const QStringList lines = all(writeAndRead(data));
    QStringList expected = {
        QStringLiteral("Raport ustawień centrali alarmowej"),
        QStringLiteral("Centrala: Orvanta"),
        QStringLiteral("Producent: KORVELA"),
        QStringLiteral("Wersja oprogramowania: V1.61"),
        QStringLiteral("Urządzenie: /dev/hidraw3"),
        QStringLiteral("Data raportu: 14.03.2026 09:05"),
        QStringLiteral("Przebieg impulsów otwierania (A1, B1, C1)"),
        QStringLiteral("Przebieg impulsów zamykania (A1, B2, C2, D2, E2)"),
        QStringLiteral("Wprogramowane piloty"),
    };
    // The taught remote stands in the second row, between empty ones. Its text goes through
    // NormalisedLines because the lines read back from the PDF did too.
    expected << QStringLiteral("1. (pusty)")
             << NormalisedLines(QString::fromStdString(data.records->remotes[1]))
             << QStringLiteral("3. (pusty)") << QStringLiteral("4. (pusty)");
    expected << QStringLiteral("Wprogramowane tokeny")
             << NormalisedLines(QString::fromStdString(data.records->tokens[0]))
             << QStringLiteral("2. (pusty)") << QStringLiteral("3. (pusty)") << QStringLiteral("4. (pusty)");
    expected << QStringLiteral("8 Historia zdarzeń") << QStringLiteral("Lp. Przybliżony czas Rodzaj zdarzenia");
    // The time and the names are filled in by one arg call, so a percent sign with a digit in the
    // first could not be taken for the place of the second.
    for (const EventRow& row : *data.history)
        expected << NormalisedLines(QStringLiteral("%1 %2 %3").arg(row.number).arg(QString::fromStdString(row.time),
                                                                                  QString::fromStdString(row.names)));
    EXPECT_EQ(firstMissing(expected, lines), QString()) << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SettingsReportTest, NumbersEveryPageAndRepeatsTheEventHeaderOnTheNext)
{
    const std::vector<QStringList> pages = writeAndRead(knownReport());
    ASSERT_GE(pages.size(), 2u);
    const QString header = QStringLiteral("Lp. Przybliżony czas Rodzaj zdarzenia");
    int headers = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // Must hold before last() is called, which needs a line to return.
        ASSERT_FALSE(pages[p].isEmpty());
        // The page number is the end of the page's last line, and other text may stand before it
        // on that line. The index p counts from 0, hence p + 1.
        EXPECT_TRUE(pages[p].last().endsWith(QStringLiteral("Strona %1 z %2").arg(p + 1).arg(pages.size())))
            << pages[p].last().toStdString();
        headers += static_cast<int>(pages[p].count(header));
    }
    // The event list runs over a page break, and its header heads each page it is on.
    EXPECT_GE(headers, 2);
    // The last page opens with the header, so the event list is what ran over the page break.
    EXPECT_EQ(pages.back().first(), header);
}

TEST_F(SettingsReportTest, SaysWhatIsNotKnownAndLeavesOutAHistoryNotRead)
{
    // Missing values are handled in two ways. An empty firmware and unset records keep their place
    // and are said to be unknown or unread; an empty product, manufacturer or device path loses
    // its whole line.
    ReportData data = knownReport();
    data.product.clear();
    data.manufacturer.clear();
    data.devicePath.clear();
    data.firmware.clear();
    data.settingsFile = QStringLiteral("/tmp/klient.alm");
    data.records.reset();
    data.history.reset();
    const QStringList lines = all(writeAndRead(data));
    // The word for unread is expected twice, once below the remotes and once below the tokens, and
    // firstMissing asks for two separate lines.
    EXPECT_EQ(firstMissing({QStringLiteral("Wersja oprogramowania: nieznana"),
                            QStringLiteral("Plik ustawień: /tmp/klient.alm"), QStringLiteral("Wprogramowane piloty"),
                            QStringLiteral("nieodczytane"), QStringLiteral("Wprogramowane tokeny"),
                            QStringLiteral("nieodczytane")},
                           lines),
              QString());
    for (const QString& absent : {QStringLiteral("Centrala:"), QStringLiteral("Producent:"),
                                  QStringLiteral("Urządzenie:"), QStringLiteral("Historia zdarzeń")}) {
        EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(absent)) << absent.toStdString();
    }

    // An empty history is not the same as an unset one: it was read and held no events, so the
    // section returns with a sentence saying so.
    data.history = std::vector<EventRow>{};
    EXPECT_EQ(firstMissing({QStringLiteral("8 Historia zdarzeń"), QStringLiteral("Brak zdarzeń w historii.")},
                           all(writeAndRead(data))),
              QString());
}

TEST_F(SettingsReportTest, FirstPageIsAnA4PageWithInkOnIt)
{
    QString error;
    ASSERT_TRUE(WriteSettingsReport(knownReport(), pdfPath(), &error)) << error.toStdString();
    const QImage page = PdfPagePicture(pdfPath(), 1, 50, dir.filePath(QStringLiteral("page1")));
    ASSERT_FALSE(page.isNull());
    // A4 at 50 dpi: 8.27 x 11.69 in.
    EXPECT_NEAR(page.width(), 413, 2);
    EXPECT_NEAR(page.height(), 585, 2);
    int dark = 0;
    for (int y = 0; y < page.height(); ++y) {
        // The comparison adds 1 for a dark pixel and 0 for a light one.
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    }
    const double share = static_cast<double>(dark) / (page.width() * page.height());
    // Between 1 and 30 per cent of the pixels are dark, which rules out both a blank page and a
    // filled one.
    EXPECT_GT(share, 0.01);
    EXPECT_LT(share, 0.3);
}

// The trains are drawn from the unit's values: other pulse values, another picture, and a
// pulse the page shows absent is left out of the train and its caption.
TEST_F(SettingsReportTest, DrawsThePulseTrainsFromTheUnitsValues)
{
    const ReportData known = knownReport();
    ReportData other = known;
    // C1 at 0 takes the B1 pause along and E2 at 0 takes D2 along, which gives the shorter
    // captions expected below. A1 and B2 keep their place and change only in length.
    other.settings.set(u"locks.unlock.a1_ms", 3000);
    other.settings.set(u"locks.unlock.c1_ms", 0);
    other.settings.set(u"locks.lock.b2_ms", 5000);
    other.settings.set(u"locks.lock.e2_ms", 0);
    // Checks the setup itself: AsPagesShow leaves these values unchanged, so the report gets a
    // state that the pages can show.
    ASSERT_EQ(AsPagesShow(other.settings), other.settings);

    const QStringList otherLines = all(writeAndRead(other));
    EXPECT_EQ(firstMissing({QStringLiteral("Przebieg impulsów otwierania (A1)"),
                            QStringLiteral("Przebieg impulsów zamykania (A1, B2, C2)")},
                           otherLines),
              QString())
        << otherLines.join(QLatin1Char('\n')).toStdString();
    // Taken before the known report is written, since that one goes to the same path.
    const QImage otherPage = PdfPagePicture(pdfPath(), 1, 100, dir.filePath(QStringLiteral("other")));

    const QStringList knownLines = all(writeAndRead(known));
    EXPECT_EQ(firstMissing({QStringLiteral("Przebieg impulsów otwierania (A1, B1, C1)"),
                            QStringLiteral("Przebieg impulsów zamykania (A1, B2, C2, D2, E2)")},
                           knownLines),
              QString());
    const QImage knownPage = PdfPagePicture(pdfPath(), 1, 100, dir.filePath(QStringLiteral("known")));
    // With this picture not null and the sizes equal, the other is not null either, so the
    // inequality at the end speaks of the drawing and not of a failed conversion.
    ASSERT_FALSE(knownPage.isNull());
    ASSERT_EQ(knownPage.size(), otherPage.size());
    EXPECT_NE(knownPage, otherPage);
}

TEST_F(SettingsReportTest, AFileThatCannotBeCreatedIsRefusedNamingIt)
{
    // The new temporary directory has no such subdirectory, so the file cannot be created there.
    const QString path = dir.filePath(QStringLiteral("brak/raport.pdf"));
    QString error;
    EXPECT_FALSE(WriteSettingsReport(knownReport(), path, &error));
    // Only the start is compared, which leaves room for more text after the path.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Nie można utworzyć pliku %1.").arg(path))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace velmora::testing
