#include "app/run_main_window.h"
#include "hid/hidapi_backend.h"
#include "platform/time_source.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    velmora::SystemTimeSource time;
    velmora::hid::HidapiBackend backend;
    return velmora::RunMainWindow(app, time, backend);
}
