// Writes the pulse-diagram pictures (ikony/Otworz0..3.bmp, ikony/Zamknij0..5.bmp) into the
// folder given as the only argument.
#include "config/pulse_diagram_drawing.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Drawing text needs the font machinery of a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: velmora-pulse-diagrams <folder>\n");
        return 2;
    }
    QString error;
    if (!velmora::WritePulseDiagramFiles(args[1], &error)) {
        std::fprintf(stderr, "velmora-pulse-diagrams: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
