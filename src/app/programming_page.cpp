#include "app/programming_page.h"

#include "app/texts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace velmora {

namespace {

QLabel* noteLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(false);
    return label;
}

}  // namespace

ProgrammingPage::ProgrammingPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Programowanie"));

    label2_ = new QLabel(QStringLiteral("Podaj hasło dostępu:"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    QFont bold = label2_->font();
    bold.setBold(true);
    label2_->setFont(bold);
    label2_->setAlignment(Qt::AlignCenter);

    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("ED_HasloProg"));
    password_->setMaxLength(8);
    password_->setEchoMode(QLineEdit::Password);
    password_->setToolTip(QStringLiteral("Wpisz hasło"));
    password_->setAlignment(Qt::AlignCenter);

    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("B_HasloOK"));

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl2"));
    // Every page's tab stays in sight: the window is made wide enough for the whole row.
    pages_->setUsesScrollButtons(false);
    pages_->hide();
    buildPlaceholderPages();

}

void ProgrammingPage::resizeEvent(QResizeEvent*)
{
    // The prompt sits in the middle of the page; the programming pages fill it.
    const int w = width(), h = height();
    label2_->setGeometry(0, h / 2 - 60, w, 20);
    password_->setGeometry(w / 2 - 70, h / 2 - 34, 140, 24);
    ok_->setGeometry(w / 2 - 40, h / 2, 80, 26);
    pages_->setGeometry(0, 0, w, h);
}

QWidget* ProgrammingPage::page(int index) const
{
    return pages_->widget(index);
}

void ProgrammingPage::buildPlaceholderPages()
{
    static const char* const captions[kPageCount] = {
        "&1 Hasła",           "&2 Zamki",    "&3 Potwierdzanie i kierunkowskazy",
        "&4 Przeciwkradzież", "&5 Antynapad", "&6 Uzbrajanie            ",
        "&7 Piloty i tokeny", "&8 Historia zdarzeń",
    };
    for (int i = 0; i < kPageCount; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        pages_->addTab(page, QString::fromUtf8(captions[i]));
    }

    auto* label27 = noteLabel(page(2), "Label27");
    label27->move(8, 8);
    label27->hide();

    auto* note = noteLabel(page(4), "LAB_OpisZwlokiAntynapad");
    note->move(8, 8);

    groupBox8_ = new QGroupBox(QStringLiteral("Ustawienia krańcówek"), page(5));
    groupBox8_->setObjectName(QStringLiteral("GroupBox8"));
    auto* doorLayout = new QVBoxLayout(groupBox8_);
    const std::pair<const char*, const char*> doorSwitchBoxes[] = {
        {"CKB_Kr1_masa", "krańcówka 1 wyzwalana masą"},
        {"CKB_Kr1_plus", "krańcówka 1 wyzwalana plusem"},
        {"CKB_Kr2_masa", "krańcówka 2 wyzwalana masą"},
        {"CKB_Kr2_plus", "krańcówka 2 wyzwalana plusem"},
    };
    for (const auto& [name, text] : doorSwitchBoxes) {
        auto* box = new QCheckBox(QString::fromUtf8(text), groupBox8_);
        box->setObjectName(QString::fromLatin1(name));
        doorLayout->addWidget(box);
    }
    groupBox8_->move(8, 8);
    groupBox8_->adjustSize();
    groupBox8_->hide();

    auto* scenario1 = noteLabel(page(6), "StaticText2");
    scenario1->move(8, 8);
    auto* scenario2 = noteLabel(page(6), "StaticText3");
    scenario2->move(8, 70);
    auto* teachRemotes = new QPushButton(QStringLiteral("Programowanie pilotów"), page(6));
    teachRemotes->setObjectName(QStringLiteral("BITBTN_ZapisPilot"));
    teachRemotes->move(8, 140);
    auto* teachTokens = new QPushButton(QStringLiteral("Programowanie tokenów"), page(6));
    teachTokens->setObjectName(QStringLiteral("BitBtn1"));
    teachTokens->move(200, 140);
}

}  // namespace velmora
