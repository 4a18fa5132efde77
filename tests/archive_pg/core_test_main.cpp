#include <gtest/gtest.h>

#include <QCoreApplication>

#include <clocale>

// The archive is Qt Core and Qt Sql only: its tests need no QApplication.
int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
