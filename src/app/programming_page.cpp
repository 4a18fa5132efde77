#include "app/programming_page.h"

#include "widgets/badge_tabs.h"


#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace velmora {

ProgrammingPage::ProgrammingPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Programowanie"));

    label2_ = new QLabel(tr("Podaj hasło dostępu:"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    QFont bold = label2_->font();
    bold.setBold(true);
    label2_->setFont(bold);
    label2_->setAlignment(Qt::AlignCenter);

    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("ED_HasloProg"));
    password_->setMaxLength(8);
    password_->setEchoMode(QLineEdit::Password);
    password_->setToolTip(tr("Wpisz hasło"));
    password_->setAlignment(Qt::AlignCenter);

    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("B_HasloOK"));

    pages_ = new BadgeTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl2"));
    // Every page's tab stays in sight: the window is made wide enough for the whole row.
    pages_->setUsesScrollButtons(false);
    pages_->hide();
    static const char* const captions[kPageCount] = {
        QT_TR_NOOP("&1 Hasła"),           QT_TR_NOOP("&2 Zamki"),    QT_TR_NOOP("&3 Potwierdzanie i kierunkowskazy"),
        QT_TR_NOOP("&4 Przeciwkradzież"), QT_TR_NOOP("&5 Antynapad"), QT_TR_NOOP("&6 Uzbrajanie            "),
        QT_TR_NOOP("&7 Piloty i tokeny"), QT_TR_NOOP("&8 Historia zdarzeń"),
    };
    for (int i = 0; i < kPageCount; ++i)
        pages_->addTab(new QWidget, tr(captions[i]));

    unknown_ = new QLabel(this);
    unknown_->setObjectName(QStringLiteral("LAB_UstawieniaNieznane"));
    unknown_->setAlignment(Qt::AlignCenter);
    unknown_->setWordWrap(true);
    unknown_->setTextFormat(Qt::PlainText);
    unknown_->hide();
}

void ProgrammingPage::showPages(bool shown)
{
    pagesShown_ = shown;
    const bool unknown = !unknown_->text().isEmpty();
    pages_->setVisible(shown && !unknown);
    unknown_->setVisible(shown && unknown);
}

void ProgrammingPage::setSettingsUnknown(const QString& note)
{
    unknown_->setText(note);
    showPages(pagesShown_);
}

// Meant for the swap from empty pages to real ones: whatever widget stands in a tab is deleted, so
// a second call would destroy the pages given by the first.
void ProgrammingPage::setPages(const std::array<QWidget*, kPageCount>& pages)
{
    // Removing and inserting tabs can change the current index, and listeners must not take that
    // for the user switching pages.
    const QSignalBlocker quiet(pages_);
    const int current = pages_->currentIndex();
    for (int i = 0; i < kPageCount; ++i) {
        QWidget* empty = pages_->widget(i);
        const QString text = pages_->tabText(i);
        // removeTab only detaches the widget, so it is fetched beforehand and deleted afterwards.
        // Inserting at the same index restores the numbering: with i = 2, the old tab 3 drops to 2
        // and returns to 3.
        pages_->removeTab(i);
        pages_->insertTab(i, pages[static_cast<std::size_t>(i)], text);
        delete empty;
    }
    pages_->setCurrentIndex(current);
}

void ProgrammingPage::resizeEvent(QResizeEvent*)
{
    // The prompt sits in the middle of the page; the programming pages fill it.
    const int w = width(), h = height();
    label2_->setGeometry(0, h / 2 - 60, w, 20);
    password_->setGeometry(w / 2 - 70, h / 2 - 34, 140, 24);
    ok_->setGeometry(w / 2 - 40, h / 2, 80, 26);
    pages_->setGeometry(0, 0, w, h);
    unknown_->setGeometry(20, 0, w - 40, h);
}

// Defined here because converting to QTabWidget needs the full BadgeTabWidget type, which the
// header only declares.
QTabWidget* ProgrammingPage::pages() const
{
    return pages_;
}

// Gives null for an index outside the tabs.
QWidget* ProgrammingPage::page(int index) const
{
    return pages_->widget(index);
}

}  // namespace velmora
