// The pulse trains of the settings report: which segments the unit drives, and that the
// drawing gives each its length to scale.
#include "report/pulse_trains.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <utility>
#include <vector>

namespace velmora::testing {
namespace {

// One state of the settings and the segments it must give. Where values is empty, the base values
// of kUnlock and kLock stand.
struct TrainCase {
    const char* name;
    PulseTrain train;
    std::vector<std::pair<const char*, int>> values;  // settings changed from blank memory's
    std::vector<PulseSegment> expected;
};

// The last field tells the two helpers apart: true for a driven pulse, false for the gap between
// pulses.
PulseSegment pulse(const char* name, int ms)
{
    return {QString::fromLatin1(name), ms, true};
}

PulseSegment pause(const char* name, int ms)
{
    return {QString::fromLatin1(name), ms, false};
}

// The base values are all above zero, so both trains are whole until a case sets one of their
// times to 0.
const std::pair<const char*, int> kUnlock[] = {
    {"locks.unlock.a1_ms", 800}, {"locks.unlock.b1_ms", 400}, {"locks.unlock.c1_ms", 600}};
const std::pair<const char*, int> kLock[] = {{"locks.lock.a1_ms", 3000}, {"locks.lock.b2_ms", 400},
                                             {"locks.lock.c2_ms", 600},  {"locks.lock.d2_ms", 1000},
                                             {"locks.lock.e2_ms", 2000}};

class PulseSegmentsTest : public ::testing::TestWithParam<TrainCase> {};

TEST_P(PulseSegmentsTest, AreTheOnesThePageShowsPresent)
{
    Settings settings;
    for (const auto& [id, ms] : kUnlock)
        settings.set(QLatin1StringView(id), ms);
    for (const auto& [id, ms] : kLock)
        settings.set(QLatin1StringView(id), ms);
    // Set last, so that a case's value replaces the base value of the same id.
    for (const auto& [id, ms] : GetParam().values)
        settings.set(QLatin1StringView(id), ms);
    EXPECT_EQ(PulseSegments(settings, GetParam().train), GetParam().expected);
}

// A train ends at its first zero time, and a pause with no pulse after it goes too. With C1 at 0
// the B1 pause of 400 is dropped and A1 stays alone; with C2 at 0 the lock train is A1 alone,
// although D2 and E2 still hold 1000 and 2000.
INSTANTIATE_TEST_SUITE_P(
    Trains, PulseSegmentsTest,
    ::testing::Values(
        TrainCase{"UnlockWhole", PulseTrain::Unlock, {}, {pulse("A1", 800), pause("B1", 400), pulse("C1", 600)}},
        TrainCase{"UnlockOtherValues",
                  PulseTrain::Unlock,
                  {{"locks.unlock.a1_ms", 3000}, {"locks.unlock.b1_ms", 51000}, {"locks.unlock.c1_ms", 200}},
                  {pulse("A1", 3000), pause("B1", 51000), pulse("C1", 200)}},
        TrainCase{"UnlockWithoutC1", PulseTrain::Unlock, {{"locks.unlock.c1_ms", 0}}, {pulse("A1", 800)}},
        TrainCase{"UnlockWithoutB1", PulseTrain::Unlock, {{"locks.unlock.b1_ms", 0}}, {pulse("A1", 800)}},
        TrainCase{"LockWhole",
                  PulseTrain::Lock,
                  {},
                  {pulse("A1", 3000), pause("B2", 400), pulse("C2", 600), pause("D2", 1000), pulse("E2", 2000)}},
        TrainCase{"LockWithoutE2",
                  PulseTrain::Lock,
                  {{"locks.lock.e2_ms", 0}},
                  {pulse("A1", 3000), pause("B2", 400), pulse("C2", 600)}},
        TrainCase{"LockWithoutC2TakesE2Along", PulseTrain::Lock, {{"locks.lock.c2_ms", 0}}, {pulse("A1", 3000)}},
        TrainCase{"LockWithoutB2TakesE2Along", PulseTrain::Lock, {{"locks.lock.b2_ms", 0}}, {pulse("A1", 3000)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PulseSpans, FollowOneAnotherEachAsLongAsItsTime)
{
    // Starts at 10 with 0.5 units per ms: 800 ms take 400 and end at 410, 400 ms take 200 and end
    // at 610, 600 ms take 300 and end at 910. The total of 1800 ms counts the pause as well.
    const std::vector<PulseSpan> spans
        = PulseSpans({pulse("A1", 800), pause("B1", 400), pulse("C1", 600)}, 10, 0.5);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_DOUBLE_EQ(spans[0].left, 10);
    EXPECT_DOUBLE_EQ(spans[0].right, 410);
    EXPECT_DOUBLE_EQ(spans[1].right, 610);
    EXPECT_DOUBLE_EQ(spans[2].right, 910);
    EXPECT_EQ(TrainLengthMs({pulse("A1", 800), pause("B1", 400), pulse("C1", 600)}), 1800);
}

// The dark runs longer than a label's stroke on the highest row that has any: the pulses.
std::vector<std::pair<int, int>> HighRuns(const QImage& image)
{
    constexpr int kLongerThan = 12;
    // Goes down from the top and stops at the first row with a long enough run, so dark lines
    // lower in the drawing are never counted as pulses.
    for (int y = 0; y < image.height(); ++y) {
        std::vector<std::pair<int, int>> runs;
        int from = -1;
        // Runs one step past the last pixel. That step counts as light, which closes a run
        // touching the right edge, and the width test comes first so that pixel() is not asked for
        // a column outside the image.
        for (int x = 0; x <= image.width(); ++x) {
            const bool dark = x < image.width() && qGray(image.pixel(x, y)) < 128;
            if (dark && from < 0)
                from = x;
            if (!dark && from >= 0) {
                // The end is exclusive: dark columns 20 to 39 give the pair 20 and 40, a length of
                // 20. A run of exactly 12 is still dropped.
                if (x - from > kLongerThan)
                    runs.emplace_back(from, x);
                from = -1;
            }
        }
        if (!runs.empty())
            return runs;
    }
    return {};
}

// spanMs is the time the drawing's width stands for, not the length of the train, which may be
// shorter.
struct DrawnCase {
    const char* name;
    std::vector<PulseSegment> segments;
    int spanMs;
};

class DrawnTrainTest : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(DrawnTrainTest, DrawsEachPulseToScale)
{
    const DrawnCase& c = GetParam();
    QImage image(1200, 90, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, which HighRuns could take for pulses.
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    painter.setFont(font);
    DrawPulseTrain(painter, QRectF(0, 0, image.width(), image.height()), c.segments, c.spanMs);
    // The painting must be finished before the pixels are read.
    painter.end();

    const qreal idle = image.width() * kIdleShare;
    // An idle stretch is kept free at both ends and the rest is shared out over spanMs, so on a
    // span of 7000 an 800 ms pulse gets 800/7000 of that rest.
    const qreal perMs = (image.width() - 2 * idle) / c.spanMs;
    std::vector<std::pair<qreal, qreal>> expected;
    const std::vector<PulseSpan> spans = PulseSpans(c.segments, idle, perMs);
    // Pauses move the later spans along but leave no run of their own: the Unlock case has three
    // spans and two expected runs.
    for (std::size_t k = 0; k < c.segments.size(); ++k) {
        if (c.segments[k].pulse)
            expected.emplace_back(spans[k].left, spans[k].right);
    }
    const std::vector<std::pair<int, int>> runs = HighRuns(image);
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t k = 0; k < runs.size(); ++k) {
        EXPECT_NEAR(runs[k].first, expected[k].first, 2) << k;
        EXPECT_NEAR(runs[k].second, expected[k].second, 2) << k;
    }
}

// The same unlock train appears on spans of 1800 and 7000, so the scale must come from the span
// and not from the segments. In LongPause the 200 ms pulse gets less than 20 of the 1200 pixels,
// yet it must stay longer than 12 to be found.
INSTANTIATE_TEST_SUITE_P(
    Trains, DrawnTrainTest,
    ::testing::Values(DrawnCase{"Unlock", {pulse("A1", 800), pause("B1", 400), pulse("C1", 600)}, 1800},
                      DrawnCase{"UnlockOnTheLockTrainsScale", {pulse("A1", 800), pause("B1", 400), pulse("C1", 600)},
                                7000},
                      DrawnCase{"LongPause", {pulse("A1", 200), pause("B1", 9000), pulse("C1", 3000)}, 12200},
                      DrawnCase{"Lock",
                                {pulse("A1", 3000), pause("B2", 400), pulse("C2", 600), pause("D2", 1000),
                                 pulse("E2", 2000)},
                                7000},
                      DrawnCase{"A1Alone", {pulse("A1", 800)}, 7000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::testing
