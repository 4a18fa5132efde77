#include <gtest/gtest.h>

#include <QCoreApplication>

#include <clocale>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The archive is Qt Core and Qt Sql only: its tests need no QApplication.
int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    int result = 0;
    {
        QCoreApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
#ifdef Q_OS_WIN
    // Under Wine the PostgreSQL tests have been seen to hang in the process's exit after every
    // case had passed, one thread left waiting inside the DLLs' detach; what is left to do after
    // the cases is nothing but that, so the process ends here with the result.
    std::fflush(stdout);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(result));
#endif
    return result;
}
