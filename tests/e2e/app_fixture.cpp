/*
 * Drives the real main window in end-to-end tests as a person would, through its named widgets,
 * with emulated units behind it. Tests usually enter by startProgramming, which plugs a unit in,
 * starts the window if need be, and goes through enterProgrammingMode and typePassword. The file
 * writers put what they make in the program's own directory.
 */
#include "e2e/app_fixture.h"

#include "access/password_scrambler.h"
#include "access/ustawienia_box.h"
#include "config/pulse_diagram_drawing.h"
#include "link/command_report.h"
#include "link/link.h"

#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <QLabel>

namespace velmora::testing {

void AppFixture::writePasswordFile(const QByteArray& plain)
{
    QFile file(exeDir() + QStringLiteral("Tarnopas.bin"));
    // A failed ASSERT leaves only this helper; the calling test runs on unless it checks for the
    // failure itself.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ScramblePassword(plain));
}

void AppFixture::writePulsePictures()
{
    QString error;
    ASSERT_TRUE(WritePulseDiagramFiles(exeDir(), &error)) << error.toStdString();
}

QString AppFixture::statusText() const
{
    return child<QLabel>("StaticText1")->text();
}

QColor AppFixture::statusColour() const
{
    return child<QLabel>("StaticText1")->palette().color(QPalette::WindowText);
}

void AppFixture::typePassword(const QString& password)
{
    // Setting the text alone submits nothing; the Return key does.
    auto* edit = child<QLineEdit>("ED_HasloProg");
    edit->setText(password);
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
}

void AppFixture::enterProgrammingMode()
{
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    settle();
    typePassword(QString::fromLatin1(kPassword));
    ASSERT_TRUE(window->session().programming());
}

emulator::EmulatedUnit& AppFixture::startProgramming(const QString& version,
                                                     const std::optional<std::array<std::uint8_t, 256>>& memory)
{
    // Counted before plugging in, so the wait below is for this unit's connection: with 2 earlier
    // ones it waits for the third.
    const int earlier = connections;
    emulator::EmulatedUnit& unit = addUnit(version);
    if (memory)
        unit.memory() = *memory;
    backend.plug(unit);
    if (!window)
        startWindow();
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(waitForConnections(earlier + 1));
    enterProgrammingMode();
    // Cleared last, so the test sees none of the traffic, dialogs or beeps of connecting and
    // logging in.
    unit.clearWireLog();
    dialogs.shown.clear();
    dialogs.beeps = 0;
    return unit;
}

void AppFixture::showProgrammingPage(int index)
{
    child<QTabWidget>("PageControl2")->setCurrentIndex(index);
    settle();
}

bool AppFixture::refreshUnitState()
{
    return window->link().sendCommand(CMD_STATUS);
}

hid::HidDevice* AppFixture::heldDevice() const
{
    return window->link().currentDevice();
}

void AppFixture::answerPasswordChange(const QString& old, const QString& fresh)
{
    // The passwords are captured by value, so the runner can outlive this call.
    window->setPasswordDialogRunner([old, fresh](TUstawieniaBox& box) {
        box.open();
        auto* oldEdit = box.findChild<QLineEdit*>(QStringLiteral("ED_hasloDostepu"));
        oldEdit->setText(old);
        QTest::keyClick(oldEdit, Qt::Key_Return);
        box.findChild<QLineEdit*>(QStringLiteral("ED_Haslo"))->setText(fresh);
        auto* repeat = box.findChild<QLineEdit*>(QStringLiteral("ED_Haslo1"));
        repeat->setText(fresh);
        QTest::keyClick(repeat, Qt::Key_Return);
        return box.result();
    });
}

}  // namespace velmora::testing
