#include "remotes/remotes_page.h"

#include <QLabel>
#include <QPushButton>

namespace velmora {

RemotesPage::RemotesPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet7"));
    auto* scenario1 = new QLabel(this);
    scenario1->setObjectName(QStringLiteral("StaticText2"));
    scenario1->move(8, 8);
    auto* scenario2 = new QLabel(this);
    scenario2->setObjectName(QStringLiteral("StaticText3"));
    scenario2->move(8, 70);
    auto* teachRemotes = new QPushButton(QStringLiteral("Programowanie pilotów"), this);
    teachRemotes->setObjectName(QStringLiteral("BITBTN_ZapisPilot"));
    teachRemotes->move(8, 140);
    auto* teachTokens = new QPushButton(QStringLiteral("Programowanie tokenów"), this);
    teachTokens->setObjectName(QStringLiteral("BitBtn1"));
    teachTokens->move(200, 140);
}

}  // namespace velmora
