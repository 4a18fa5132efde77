// Every page of the window, and the windows beside it, built with every text a third longer,
// as a translation often is: nothing may be cut or pushed over another control. The same test
// runs at the display scalings fitters' laptops use (QT_SCALE_FACTOR, set by CTest).
#include "e2e/app_fixture.h"

#include "app/window_archive.h"
#include "archive_ui/archive_window.h"
#include "emulator/panel/unit_panel.h"
#include "support/fit_check.h"
#include "support/pseudo_translator.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace velmora::testing {
namespace {

class PseudoTranslationTest : public AppFixture {
protected:
    PseudoTranslationTest() { QCoreApplication::installTranslator(&translator); }
    ~PseudoTranslationTest() override { QCoreApplication::removeTranslator(&translator); }

    static void expectFits(const QWidget& shown, const QString& where)
    {
        const QStringList problems = FitProblems(shown);
        EXPECT_TRUE(problems.isEmpty()) << where.toStdString() << ":\n  "
                                        << problems.join(QStringLiteral("\n  ")).toStdString();
    }

    PseudoTranslator translator;
};

TEST_F(PseudoTranslationTest, EveryPageOfTheWindowFitsItsLongerTexts)
{
    startWithUnit();
    enterProgrammingMode();
    window->show();
    settle();
    // The window's texts are marked: hundreds of them went through the translation.
    EXPECT_GT(translator.translated(), 200);
    // Every tab of every tab widget in turn, the outer ones first, so that each page is laid
    // out as the fitter sees it.
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            settle();
            if (window->layout())
                window->layout()->activate();
            expectFits(*window, tabs->objectName() + QLatin1Char('/') + tabs->tabText(i));
        }
    }
}

TEST_F(PseudoTranslationTest, TheArchiveWindowFitsItsLongerTexts)
{
    startWithUnit();
    window->show();
    child<QToolButton>("B_Archiwum")->click();
    settle();
    ArchiveWindow* archiveWindow = window->archive().window();
    ASSERT_NE(archiveWindow, nullptr);
    expectFits(*archiveWindow, QStringLiteral("Archiwum"));
}

TEST_F(PseudoTranslationTest, TheUnitPanelFitsItsLongerTexts)
{
    emulator::EmulatedUnit& unit = addUnit(QStringLiteral("V1.61"));
    emulator::UnitPanel panel(unit, backend, time, dialogs);
    panel.show();
    settle();
    expectFits(panel, QStringLiteral("panel"));
}

// The check itself, on a small window made to break it.
TEST(FitCheckTest, SeesACutLabelACutButtonAndAnOverlap)
{
    QWidget top;
    top.resize(300, 100);
    auto* label = new QLabel(QStringLiteral("Czas zwłoki przy uzbrojeniu"), &top);
    label->setObjectName(QStringLiteral("cut"));
    label->setGeometry(0, 0, 40, 20);
    auto* button = new QPushButton(QStringLiteral("Przywróć ustawienia"), &top);
    button->setObjectName(QStringLiteral("narrow"));
    button->setGeometry(0, 30, 40, 24);
    auto* over = new QLabel(QStringLiteral("1"), &top);
    over->setObjectName(QStringLiteral("over"));
    over->setGeometry(10, 35, 20, 20);
    top.show();
    const QString problems = FitProblems(top).join(QLatin1Char('\n'));
    EXPECT_TRUE(problems.contains(QStringLiteral("cut: cut"))) << problems.toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("narrow: cut"))) << problems.toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("narrow overlaps over"))) << problems.toStdString();

    label->setGeometry(0, 0, 280, 20);
    button->setGeometry(0, 30, 280, 24);
    over->setGeometry(10, 60, 20, 20);
    EXPECT_EQ(FitProblems(top), QStringList());
}

TEST(PseudoTranslatorTest, LengthensByAThirdAndKeepsPlaceholdersMnemonicsAndMarkup)
{
    EXPECT_EQ(PseudoTranslator::Lengthened(QStringLiteral("&Zapis")), QStringLiteral("&ZapisZa"));
    EXPECT_EQ(PseudoTranslator::Lengthened(QStringLiteral("Wpis %1 z %2")), QStringLiteral("Wpis %1 z %2Wpis"));
    EXPECT_EQ(PseudoTranslator::Lengthened(QStringLiteral("Linia\nDruga")), QStringLiteral("LiniaLi\nDrugaDr"));
    EXPECT_EQ(PseudoTranslator::Lengthened(QStringLiteral("<b>Uwaga</b>")), QStringLiteral("<b>Uwaga</b>"));
}

}  // namespace
}  // namespace velmora::testing
