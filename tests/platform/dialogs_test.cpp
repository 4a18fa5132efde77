#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace velmora {
namespace {

// A box's text can carry what a device or a file name says: markup in it is shown, not obeyed.
TEST(QtDialogs, MessageTextIsShownAsWritten)
{
    const QString text = QStringLiteral("Nie można otworzyć urządzenia <b>Orvanta</b> (Serial=<i>V1.61</i>).");
    Qt::TextFormat format = Qt::RichText;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        shown = box->text();
        box->accept();
    });
    QtDialogs dialogs;
    dialogs.message(Dialogs::Icon::Error, kErrorTitle, text);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, text);
}

}  // namespace
}  // namespace velmora
