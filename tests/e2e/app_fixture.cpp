#include "e2e/app_fixture.h"

#include "access/password_scrambler.h"
#include "config/pulse_diagram_drawing.h"
#include "link/command_report.h"

#include <QFile>

#include <QLabel>

namespace velmora::testing {

void AppFixture::writePasswordFile(const QByteArray& plain)
{
    QFile file(exeDir() + QStringLiteral("Tarnopas.bin"));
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

std::vector<std::string> Commands(const std::vector<emulator::WireEntry>& log)
{
    std::vector<std::string> out;
    for (const emulator::WireEntry& e : log) {
        switch (e.command()) {
        case CMD_STATUS: out.push_back("STATUS"); break;
        case CMD_READ: out.push_back("READ " + std::to_string(e.parameter()) + "/" + std::to_string(e.length())); break;
        case CMD_WRITE: out.push_back("WRITE " + std::to_string(e.parameter()) + "/" + std::to_string(e.length())); break;
        case CMD_MONITOR: out.push_back("MONITOR " + std::to_string(e.parameter())); break;
        default: out.push_back("? " + std::to_string(e.command())); break;
        }
    }
    return out;
}

}  // namespace velmora::testing
