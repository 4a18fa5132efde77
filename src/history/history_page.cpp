#include "history/history_page.h"

namespace velmora {

HistoryPage::HistoryPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet8"));
}

}  // namespace velmora
