// Start-up, shutdown, the UI-state file and the pages' monitoring switch.
#include "e2e/app_fixture.h"

#include "access/password_scrambler.h"
#include "access/ustawienia_box.h"
#include "app/texts.h"
#include "support/fifo.h"
#include "support/folder_refusing_new_files.h"
#include "support/ini_line_ends.h"

#include <QAction>
#include <QLineEdit>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <climits>

namespace velmora::testing {
namespace {

// Starts and closes the main window in the fixture's program folder and checks what it shows,
// where it stands and what it leaves on disk. Many of the tests first put an ini file, or
// something that is not a file, under that name, because the start reads it. Then the window is
// created, and its position, messages, folders and the file's bytes are compared. Tests that need
// another backend or a prepared folder build the context and call formCreate() themselves instead
// of startWindow(). The last tests follow the monitoring commands that page changes and closing
// send to a unit.
class WindowStateTest : public AppFixture {
protected:
    // The name is appended without a separator, so exeDir() has to end with one.
    QString iniPath() const { return exeDir() + QStringLiteral("Velmora.ini"); }
    // A file that is missing or cannot be opened reads as empty, which never equals expectedIni(),
    // so a comparison with it still fails.
    QByteArray iniContents() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Call it before the window is created, since the start reads the file. Opening with WriteOnly
    // truncates, so a loop can call it again without leftovers, and the QFile closes on return,
    // which puts the text on disk.
    void writeIni(const QByteArray& text) const
    {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QRect desktop() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Centred on the desktop, but never with the title bar above or left of it.
    QPoint centred() const
    {
        // The frame's size counts, title bar included, not the client area's. On a desktop of
        // 1920x1080 at (0, 0), center() is (959, 539), so a frame of 800x600 is expected at (559,
        // 239).
        const QPoint centre =
            desktop().center() - QPoint(window->frameGeometry().width() / 2, window->frameGeometry().height() / 2);
        // A frame larger than the desktop would start at a negative offset: 1000 wide on 800 gives
        // 399 - 500 = -101, which is raised to the left edge.
        return {std::max(centre.x(), desktop().left()), std::max(centre.y(), desktop().top())};
    }
    // The whole file is compared byte for byte, so the order of sections and keys, the blank lines
    // and the platform's line ends all count. Top comes before left here, the reverse of QPoint's
    // order.
    QByteArray expectedIni(const QString& save, const QString& open, int top, int left) const
    {
        return testing::SystemLineEnds(
            QStringLiteral("[SAVEDIALOG]\nPATH=%1\n\n[OPENDIALOG1]\nPATH=%2\n\n[FORM1]\nTOP=%3\nLEFT=%4\n")
                .arg(save, open)
                .arg(top)
                .arg(left)
                .toUtf8());
    }
};

TEST_F(WindowStateTest, StartsWaitingForAUnitWithTitleAndFixedSize)
{
    startWindow();
    EXPECT_EQ(window->windowTitle(), texts::kAppTitle);
    EXPECT_GE(window->width(), 762);
    EXPECT_GE(window->height(), 443);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(child<QLabel>("Label1")->text(), texts::kConnectMessage);
    EXPECT_FALSE(shown("PageControl1"));
    // isHidden() asks about the widget itself; a check for "not visible" would also pass just
    // because a parent is not shown.
    EXPECT_TRUE(child<QWidget>("ProgressBar1")->isHidden());
    EXPECT_EQ(child<QLabel>("Label47")->text(), texts::kExternalPowerNote);
}

// What is hidden until a unit connects is built when first needed: the window starts with
// the tab row of the programming pages (its width sizes the window) but not their controls.
TEST_F(WindowStateTest, TheProgrammingPagesAreBuiltWhenAUnitConnects)
{
    startWindow();
    auto* pages = child<QTabWidget>("PageControl2");
    ASSERT_EQ(pages->count(), 8);
    EXPECT_EQ(pages->tabText(7), QStringLiteral("&8 Historia zdarzeń"));
    // findChild() gives null for a name that does not exist, which is the result wanted here: the
    // tab is there, its page's controls are not.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("TabSheet8")), nullptr);
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("BitBtn1")), nullptr);
}

TEST_F(WindowStateTest, TheProgrammingPagesHaveTheirTextsOnceAUnitIsConnected)
{
    startWithUnit();
    auto* pages = child<QTabWidget>("PageControl2");
    ASSERT_EQ(pages->count(), 8);
    // The count is still the 8 of the empty tab row, so the pages built on connecting fill the
    // existing tabs and are not added after them.
    EXPECT_EQ(pages->widget(7), child<QWidget>("TabSheet8"));
    EXPECT_EQ(child<QLabel>("StaticText2")->text(), texts::kStaticText2);
    EXPECT_EQ(child<QWidget>("BitBtn1")->toolTip(), texts::kTeachTokensHint);
}

// The system's HID library did not start: the window says why no unit can be found instead of
// asking for one to be plugged in, and keeps saying it without a box to click away.
TEST_F(WindowStateTest, SaysWhyNoUnitCanBeLookedForWhenTheHidLibraryDidNotStart)
{
    // Finds no devices, opens none and gives a reason, which the label must then show word for
    // word.
    class WithoutHidLibrary : public hid::HidBackend {
    public:
        std::vector<hid::DeviceInfo> enumerate() override { return {}; }
        std::unique_ptr<hid::HidDevice> create(const hid::DeviceInfo&) override { return nullptr; }
        QString unavailableReason() const override
        {
            return QStringLiteral("Biblioteka HID nie działa: resolve DLL functions: (0x0000007F) The specified "
                                  "procedure could not be found, nie można szukać central.");
        }
    } withoutLibrary;
    writePasswordFile(kPassword);
    writePulsePictures();
    // Built by hand because the context has to carry this backend and not the fixture's.
    context = std::make_unique<AppContext>(AppContext{time, dialogs, withoutLibrary, exeDir()});
    window = std::make_unique<MainWindow>(*context);
    ASSERT_TRUE(window->formCreate());
    settle();
    auto* label = child<QLabel>("Label1");
    EXPECT_EQ(label->text(), withoutLibrary.unavailableReason());
    EXPECT_FALSE(shown("PageControl1"));
    EXPECT_TRUE(dialogs.shown.empty());
    // All of it fits the label.
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    if (qEnvironmentVariableIsSet("VELMORA_PICTURES"))
        window->grab().save(qEnvironmentVariable("VELMORA_PICTURES") + QStringLiteral("/no-hid-library.png"));
    // The backend is a local of this test, so the window that uses it must go first; the fixture's
    // members would outlive it.
    window.reset();
}

// On a screen that holds the window, the window is the size it was designed at, with
// nothing scrolled.
TEST_F(WindowStateTest, OnALargeScreenTheWindowIsAsDesignedWithoutScrollBars)
{
    startWindow();
    auto* area = child<QScrollArea>("WindowScrollArea");
    ASSERT_TRUE(area->widget());
    EXPECT_EQ(window->size(), area->widget()->size());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    // Contents scrolled or shifted would put the toolbar's corner somewhere other than the
    // window's own corner.
    EXPECT_EQ(child<QWidget>("ToolBar1")->mapTo(window.get(), QPoint()), QPoint(0, 0));
}

TEST_F(WindowStateTest, FirstRunCentresTheWindowAndWritesTheFileInOrder)
{
    startWindow();
    EXPECT_EQ(window->pos(), centred());
    // Read while the window is still open, so it was the start that wrote the file, not the close.
    EXPECT_EQ(iniContents(), expectedIni(exeDir(), exeDir(), window->pos().y(), window->pos().x()));
}

TEST_F(WindowStateTest, StoredPositionAndFoldersAreUsedAndWrittenBackOnClose)
{
    // The sections and keys stand in another order than the program writes, and the save folder is
    // missing. Reading must go by name, the missing folder becomes exeDir(), and closing writes
    // the full file in the usual order.
    writeIni("[OPENDIALOG1]\nPATH=/srv/alm/\n[FORM1]\nLEFT=40\nTOP=30\n");
    startWindow();
    EXPECT_EQ(window->pos(), QPoint(40, 30));
    EXPECT_EQ(window->openDialogFolder(), QStringLiteral("/srv/alm/"));
    EXPECT_EQ(window->saveDialogFolder(), exeDir());

    window->close();
    EXPECT_EQ(iniContents(), expectedIni(exeDir(), QStringLiteral("/srv/alm/"), 30, 40));
}

TEST_F(WindowStateTest, MissingPositionPlacesTheWindowAtTheCorner)
{
    // A file that exists but holds no position gives the corner; centring is for a first run, when
    // there is no file at all.
    writeIni("[SAVEDIALOG]\nPATH=/a/\n");
    startWindow();
    EXPECT_EQ(window->pos(), QPoint(0, 0));
}

TEST_F(WindowStateTest, FileWithoutAnyKeyPlacesTheWindowAtTheCorner)
{
    // Empty, only a comment, and a TOP outside [FORM1]: the 40 in the foreign section must not be
    // taken for the window's.
    for (const QByteArray& text : {QByteArray(), QByteArray("; nic\n"), QByteArray("[INNE]\nTOP=40\n")}) {
        SCOPED_TRACE(text.toStdString());
        writeIni(text);
        startWindow();
        EXPECT_EQ(window->pos(), QPoint(0, 0));
        // Destroyed before the next writeIni(), so each pass starts a new window on its own text.
        window.reset();
    }
}

// Runs on a screen smaller than the window (the offscreen platform's own) in a run of its
// own, and skips on the desktop-sized screen of the others.
TEST_F(WindowStateTest, FirstRunOnAScreenSmallerThanTheWindowFitsItWithItsTitleBarOnIt)
{
    startWindow();
    auto* area = child<QScrollArea>("WindowScrollArea");
    const QSize content = area->widget()->size();
    if (content.width() <= desktop().width() && content.height() <= desktop().height())
        GTEST_SKIP() << "this screen holds the window";
    settle();  // the scroll area lays out its bars in posted events
    EXPECT_TRUE(desktop().contains(window->frameGeometry()))
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    EXPECT_EQ(window->pos().x(), desktop().left());
    EXPECT_TRUE(desktop().contains(window->pos()));
    // Each bar is judged by its own direction: it shows exactly when the contents exceed the
    // window that way.
    EXPECT_EQ(area->horizontalScrollBar()->isVisible(), content.width() > window->width());
    EXPECT_EQ(area->verticalScrollBar()->isVisible(), content.height() > window->height());
    EXPECT_EQ(iniContents(), expectedIni(exeDir(), exeDir(), window->pos().y(), window->pos().x()));

    // Closed and opened again, it stands where it stood.
    const QPoint stood = window->pos();
    // Closing stores the position and the new window reads it back, so a position the start had to
    // adjust must be stable when it is loaded again.
    window->close();
    window.reset();
    startWindow();
    EXPECT_EQ(window->pos(), stood);
}

TEST_F(WindowStateTest, StoredPositionHidingTheTitleBarIsMovedOntoTheScreen)
{
    struct Case {
        const char* ini;
        QPoint expected;
    };
    // Each coordinate is corrected alone: LEFT=-122 becomes 0 while TOP=30 stays, and TOP=-40
    // becomes 0 while LEFT=50 stays. The expected zeros take the desktop to begin at (0, 0).
    for (const Case& c : {Case{"[FORM1]\nTOP=30\nLEFT=-122\n", {0, 30}},
                          Case{"[FORM1]\nTOP=-40\nLEFT=50\n", {50, 0}},
                          Case{"[FORM1]\nTOP=-3\nLEFT=-300\n", {0, 0}}}) {
        SCOPED_TRACE(c.ini);
        writeIni(c.ini);
        startWindow();
        EXPECT_EQ(window->pos(), c.expected);
        window.reset();
    }
}

// Positions near the ends of int's range: judging them must not overflow (the sanitizer
// build fails on that), and none of them is on a screen.
TEST_F(WindowStateTest, PositionsAtTheEndsOfTheIntRangeAreCentredWithoutOverflow)
{
    // Every value still fits an int, but adding the window's size may not: 2147483147 (INT_MAX -
    // 500) plus a width of at least 762 passes 2147483647.
    const QList<QPair<qint64, qint64>> cases = {
        {INT_MAX, 0}, {0, INT_MAX}, {INT_MAX - 500, INT_MAX - 300}, {INT_MIN, INT_MIN}, {INT_MIN, INT_MAX},
    };
    for (const auto& [left, top] : cases) {
        const QByteArray ini = QStringLiteral("[FORM1]\nTOP=%1\nLEFT=%2\n").arg(top).arg(left).toUtf8();
        SCOPED_TRACE(ini.toStdString());
        writeIni(ini);
        startWindow();
        EXPECT_EQ(window->pos(), centred());
        window.reset();
    }
}

TEST_F(WindowStateTest, PositionOffEveryScreenIsCentred)
{
    // Wholly off the screen, unlike the slightly negative positions that are only shifted to the
    // edge, so the window is centred afresh.
    writeIni("[FORM1]\nTOP=5000\nLEFT=-9000\n");
    startWindow();
    EXPECT_EQ(window->pos(), centred());
}

TEST_F(WindowStateTest, ClosingInAFolderThatTakesNoNewFileStillKeepsPositionAndChangedPassword)
{
    writeIni("[FORM1]\nTOP=30\nLEFT=40\n");
    startWindow();
    answerPasswordChange(QString::fromLatin1(kPassword), QStringLiteral("Nowe9"));
    child<QAction>("ActionUstawienia")->trigger();
    // x is 60 and y is 70, so the file must end with TOP=70 and LEFT=60.
    window->move(60, 70);
    {
        const FolderRefusingNewFiles shared(dir.path());
        // Without a real refusal the close below would prove nothing, so the test stops here if
        // the folder still takes files.
        ASSERT_TRUE(shared.refusesNewFiles());
        window->close();
    }
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join(u'|').toStdString();
    // Both files existed before the folder was closed to new ones, so they can be saved only by a
    // way that needs no new file there.
    EXPECT_EQ(iniContents(), expectedIni(exeDir(), exeDir(), 70, 60));
    QFile password(exeDir() + QStringLiteral("Tarnopas.bin"));
    ASSERT_TRUE(password.open(QIODevice::ReadOnly));
    // Applying the same scrambling to the stored bytes gives the plain password back.
    EXPECT_EQ(ScramblePassword(password.readAll()), QByteArrayLiteral("Nowe9"));
}

TEST_F(WindowStateTest, IniThatCannotBeWrittenAtCloseIsReportedInABox)
{
    // A directory under the ini's name cannot be opened as a file, whatever the account's
    // permissions.
    ASSERT_TRUE(QDir(exeDir()).mkdir(QStringLiteral("Velmora.ini")));
    startWindow();
    // Something exists under the name, so this does not count as a first run and the window is not
    // centred.
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    window->close();
    ASSERT_EQ(dialogs.shown.size(), 1u) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Error);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Błąd"));
    // Only the beginning is compared; what follows the line break is left open.
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Nie można zapisać pliku %1Velmora.ini.\n").arg(exeDir())))
        << dialogs.shown[0].text.toStdString();
}

TEST_F(WindowStateTest, FirstRunThatCannotCreateTheIniSaysSoInTheStatusLine)
{
    // What the start needs must be in the folder before it stops taking files, so the steps are
    // spelled out and only formCreate() runs under the refusal.
    writePasswordFile(kPassword);
    writePulsePictures();
    context = std::make_unique<AppContext>(AppContext{time, dialogs, backend, exeDir()});
    window = std::make_unique<MainWindow>(*context);
    {
        const FolderRefusingNewFiles shared(dir.path());
        ASSERT_TRUE(shared.refusesNewFiles());
        ASSERT_TRUE(window->formCreate());
    }
    EXPECT_EQ(statusText(), QStringLiteral("Nie można zapisać pliku Velmora.ini."));
    EXPECT_EQ(statusColour(), QColor(Qt::red));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(QFileInfo::exists(iniPath()));
}

TEST_F(WindowStateTest, IniThatIsNotAFileGivesTheDefaultsAndIsReplacedAtClose)
{
    // Opening a FIFO for reading normally blocks until a writer appears, so a start that simply
    // opened it would hang here.
    ASSERT_TRUE(testing::MakeFifo(iniPath()));
    startWindow();
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    EXPECT_EQ(window->saveDialogFolder(), exeDir());
    window->move(20, 10);
    window->close();
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join(u'|').toStdString();
    // isFile() is false for a FIFO, so this shows that the close put a regular file in its place.
    EXPECT_TRUE(QFileInfo(iniPath()).isFile());
    EXPECT_EQ(iniContents(), expectedIni(exeDir(), exeDir(), 10, 20));
}

TEST_F(WindowStateTest, PasswordFileThatIsNotAFileEndsTheStartWithoutWaiting)
{
    ASSERT_TRUE(testing::MakeFifo(exeDir() + QStringLiteral("Tarnopas.bin")));
    writePulsePictures();
    context = std::make_unique<AppContext>(AppContext{time, dialogs, backend, exeDir()});
    window = std::make_unique<MainWindow>(*context);
    // A false result means that the program must not go on; the box checked below has already
    // given the reason.
    EXPECT_FALSE(window->formCreate());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Błąd"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Nie można odczytać pliku %1Tarnopas.bin.\nTo nie jest zwykły plik.\n"
                                                    "Program zostanie zamknięty.")
                                         .arg(exeDir()));
}

TEST_F(WindowStateTest, PageChangesSwitchMonitoringAndClosingStopsIt)
{
    auto& unit = addUnit(QStringLiteral("V1.61"));
    backend.plug(unit);
    startWindow();
    ASSERT_TRUE(waitForConnections(1));
    // Drops the commands of the connection, so the exact list below holds those of the page
    // changes alone.
    unit.clearWireLog();

    auto* pages = child<QTabWidget>("PageControl1");
    pages->setCurrentIndex(1);
    // Each state is awaited before the next page change, so the unit has obeyed the first command
    // when the second is caused.
    waitUntil([&] { return !unit.monitoring(); });
    pages->setCurrentIndex(0);
    waitUntil([&] { return unit.monitoring(); });
    EXPECT_EQ(Commands(unit.wireLog()), (std::vector<std::string>{"MONITOR 0", "MONITOR 1"}));

    unit.clearWireLog();
    window->close();
    // Read right after close() with no waiting, so the command must have reached the unit before
    // close() returns.
    EXPECT_EQ(Commands(unit.wireLog()), (std::vector<std::string>{"MONITOR 0"}));
    EXPECT_FALSE(unit.monitoring());
}

TEST_F(WindowStateTest, ClosingWithoutAUnitDoesNotWait)
{
    startWindow();
    const qint64 before = time.elapsedMs();
    window->close();
    // Exact equality: with no unit to send a command to, closing may not let even a millisecond
    // pass on the fixture's clock.
    EXPECT_EQ(time.elapsedMs(), before);
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace velmora::testing
