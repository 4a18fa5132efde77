#include "e2e/app_fixture.h"

#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::AppFixture;

class StatusToneTest : public AppFixture {
protected:
    // A palette whose window text and button text differ from black and from each other, so
    // the colour a tone got is plain.
    void givePaletteOwnColours()
    {
        QPalette p = window->palette();
        p.setColor(QPalette::All, QPalette::ButtonText, kButtonText);
        p.setColor(QPalette::All, QPalette::WindowText, kWindowText);
        p.setColor(QPalette::Disabled, QPalette::ButtonText, kDisabledText);
        window->setPalette(p);
    }

    static inline const QColor kButtonText{0x10, 0x20, 0x30};
    static inline const QColor kWindowText{0x40, 0x50, 0x60};
    static inline const QColor kDisabledText{0x70, 0x80, 0x90};
};

struct ToneCase {
    const char* name;
    StatusTone tone;
    bool red;
};

class StatusToneColourTest : public StatusToneTest, public ::testing::WithParamInterface<ToneCase> {};

// Errors in red; progress, success and the failures the work goes on after in the ordinary
// colour of the window's buttons.
TEST_P(StatusToneColourTest, EachToneHasItsColourOfThePalette)
{
    startWindow();
    givePaletteOwnColours();
    window->showStatus(QStringLiteral("tekst"), GetParam().tone);
    EXPECT_EQ(statusText(), QStringLiteral("tekst"));
    EXPECT_EQ(statusColour(), GetParam().red ? QColor(Qt::red) : kButtonText);

    // While remotes are taught the window is disabled: the line keeps the active colours.
    window->setEnabled(false);
    window->showStatus(QStringLiteral("tekst"), GetParam().tone);
    EXPECT_EQ(statusColour(), GetParam().red ? QColor(Qt::red) : kButtonText);
    window->setEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Tones, StatusToneColourTest,
                         ::testing::Values(ToneCase{"Information", StatusTone::Information, false},
                                           ToneCase{"Success", StatusTone::Success, false},
                                           ToneCase{"Warning", StatusTone::Warning, false},
                                           ToneCase{"Error", StatusTone::Error, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
