// The search form's date fields show their whole date in every style and font, however narrow
// the window is made: the text measured with the field's font against the room its line edit
// gives it.
#include "archive_ui/archive_search_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <string>

namespace velmora {
namespace {

// Where a line edit draws its text without scrolling it: its contents less its text margins
// and the two pixels it keeps on each side.
int TextRoom(const QLineEdit& edit)
{
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    frame.rect = edit.rect();
    frame.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit) : 0;
    const QRect contents = edit.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, &edit)
                               .marginsRemoved(edit.textMargins());
    return contents.width() - 2 * 2;
}

// The room the shown text takes: its advance, the cursor's pixel and what a glyph reaches past
// its advance.
int TextNeeds(const QLineEdit& edit)
{
    const QFontMetrics metrics(edit.font());
    return metrics.horizontalAdvance(edit.text()) + 1 + std::max(0, -metrics.minRightBearing())
           + std::max(0, -metrics.minLeftBearing());
}

class ArchiveSearchFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        styleName = QApplication::style()->name();
        font = QApplication::font();
    }
    void TearDown() override
    {
        QApplication::setStyle(QStyleFactory::create(styleName));
        QApplication::setFont(font);
    }

    QString styleName;
    QFont font;
};

TEST_F(ArchiveSearchFormTest, DateFieldsShowTheWholeDateInEveryStyleAndFont)
{
    // Dates whose digits are among the widest: eights and zeros, the year's four digits.
    const QDate dates[] = {QDate(2027, 1, 4), QDate(2088, 8, 28), QDate(2000, 10, 30)};
    const int pointSizes[] = {8, 10, 13, 18};
    for (const QString& key : QStyleFactory::keys()) {
        QApplication::setStyle(QStyleFactory::create(key));
        for (const int points : pointSizes) {
            for (const bool bold : {false, true}) {
                QFont f = font;
                f.setPointSize(points);
                f.setBold(bold);
                QApplication::setFont(f);
                ArchiveSearchForm form;
                // As narrow as the form lets itself be made.
                form.resize(form.minimumSizeHint());
                form.show();
                QCoreApplication::processEvents();
                for (const char* name : {"DTP_SzukajOd", "DTP_SzukajDo"}) {
                    auto* field = form.findChild<QDateEdit*>(QString::fromLatin1(name));
                    ASSERT_TRUE(field);
                    auto* edit = field->findChild<QLineEdit*>();
                    ASSERT_TRUE(edit);
                    for (const QDate& date : dates) {
                        field->setDate(date);
                        SCOPED_TRACE(key.toStdString() + ", " + std::to_string(points) + " pt"
                                     + (bold ? " bold, " : ", ") + name + ", " + edit->text().toStdString());
                        ASSERT_EQ(edit->text(), date.toString(QStringLiteral("dd.MM.yyyy")));
                        EXPECT_LE(TextNeeds(*edit), TextRoom(*edit));
                        // And the line edit lies wholly inside the field, beside its button.
                        EXPECT_TRUE(field->rect().contains(edit->geometry()));
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora
