#include "config/settings_pages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <utility>

namespace velmora {

SettingsPages::SettingsPages(DeviceImage&, const MemoryMap&, TimeSource&, QObject* parent) : QObject(parent)
{
    for (int i = 0; i < kCount; ++i) {
        pages_[static_cast<std::size_t>(i)] = new QWidget;
        pages_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
    }

    auto* label27 = new QLabel(page(2));
    label27->setObjectName(QStringLiteral("Label27"));
    label27->move(8, 8);
    label27->hide();

    auto* note = new QLabel(page(4));
    note->setObjectName(QStringLiteral("LAB_OpisZwlokiAntynapad"));
    note->move(8, 8);

    auto* groupBox8 = new QGroupBox(QStringLiteral("Ustawienia krańcówek"), page(5));
    groupBox8->setObjectName(QStringLiteral("GroupBox8"));
    auto* doorLayout = new QVBoxLayout(groupBox8);
    const std::pair<const char*, const char*> doorSwitchBoxes[] = {
        {"CKB_Kr1_masa", "krańcówka 1 wyzwalana masą"},
        {"CKB_Kr1_plus", "krańcówka 1 wyzwalana plusem"},
        {"CKB_Kr2_masa", "krańcówka 2 wyzwalana masą"},
        {"CKB_Kr2_plus", "krańcówka 2 wyzwalana plusem"},
    };
    for (const auto& [name, text] : doorSwitchBoxes) {
        auto* box = new QCheckBox(QString::fromUtf8(text), groupBox8);
        box->setObjectName(QString::fromLatin1(name));
        doorLayout->addWidget(box);
    }
    groupBox8->move(8, 8);
    groupBox8->adjustSize();
    groupBox8->hide();
}

}  // namespace velmora
