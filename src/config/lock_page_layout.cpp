/*
 * Builds the page for the central lock's pulse times, locking after ignition and the auxiliary
 * channel. BuildLocksPage makes the spin edits first, sets them into labelled rows, gathers rows
 * and boxes into groups, and places the groups in two columns. The pointers go into the shared
 * SettingsControls, through which PageEditing reaches the pulse edits and presence boxes; it also
 * searches the page for widgets that carry a setting id, so the page has to be complete before
 * PageEditing is constructed.
 */
#include "config/settings_page_layouts.h"

#include "config/page_widgets.h"
#include "config/settings_controls.h"
#include "config/spin_edit.h"
#include "settings/setting_table.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr QSize kUnlockDiagramSize(148, 28);
constexpr QSize kLockDiagramSize(241, 28);

// One pulse row: "A1 =" [value] ms  what the pulse does. The strip as a whole is what the
// pointer is over when the pulse diagram shows this row.
QWidget* makeRow(const char* panelName, const QString& name, SpinEdit* edit, const QString& unit,
                 const QString& meaning)
{
    auto* panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(panelName));
    auto* caption = new QLabel(name);
    TagSettingCaption(caption, edit);
    // Room for the caption as it is marked while its value waits to be written.
    QFont marked = caption->font();
    marked.setBold(true);
    // The width is measured on a sample, not on name, so the edits of a column line up and do not
    // shift when a caption turns bold. A caption wider than the sample would be cut off.
    caption->setFixedWidth(QFontMetrics(marked).horizontalAdvance(QStringLiteral("\u25CF A1 =")) + 8);
    // Tight, so that both columns of pulses and the marked captions of the page's right-hand
    // column fit the page side by side.
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 1, 0, 1);
    layout->addWidget(caption);
    layout->addWidget(edit);
    layout->addWidget(new QLabel(unit));
    layout->addSpacing(4);
    layout->addWidget(new QLabel(meaning));
    layout->addStretch(1);
    return panel;
}

// An empty label would shrink to almost nothing; the fixed size holds the diagram's place, so the
// rows below do not move with what it shows.
QLabel* makeDiagram(const char* name, QSize size, Qt::Alignment alignment)
{
    auto* picture = MakeLabel(name, QString());
    picture->setFixedSize(size);
    picture->setAlignment(alignment);
    return picture;
}

}  // namespace

QWidget* BuildLocksPage(SettingsControls& c)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));

    // Has to run before the rows are built, as they take their edits out of c.spin. Both bounds
    // are included: an edit added to this page needs an index between them, or its slot is not
    // filled here.
    for (int i = SPIN_AUX_PULSE; i <= SPIN_IGNITION_LOCK_DELAY; ++i)
        c.spin[static_cast<std::size_t>(i)] = MakeSpinEdit(i);

    auto row = [&c](const char* panel, int editIndex, const QString& meaning) {
        const char* id = SettingOfSpinEdit(editIndex).id;
        return makeRow(panel, SettingCaption(id) + QStringLiteral(" ="), c.spin[static_cast<std::size_t>(editIndex)],
                       SettingUnit(id), meaning);
    };
    // The context and the source text together are the lookup key of a translation. If either
    // changes without the translation files, the Polish text is shown.
    const QString pulse = QCoreApplication::translate("velmora::LockPage", "impuls");
    //: the pause between two pulses of the train
    const QString pause = QCoreApplication::translate("velmora::LockPage", "przerwa");
    const QString extra = QCoreApplication::translate("velmora::LockPage", "impuls dodatkowy");

    // Unlocking.
    c.unlockTimes = MakeGroupBox("GB_CzasyOtworz", SettingGroup("locks.unlock.a1_ms"));
    c.unlockDiagram = makeDiagram("IM_Otworz", kUnlockDiagramSize, Qt::AlignCenter);
    c.rowUnlockA1 = row("Panel7", SPIN_UNLOCK_A1, pulse);
    c.rowB1 = row("Panel1", SPIN_UNLOCK_B1, pause);
    c.rowC1 = row("Panel2", SPIN_UNLOCK_C1, extra);
    // This box has no setting of its own. PageEditing ticks it while B1 and C1 are both nonzero;
    // when the user ticks it with B1 at 0, B1 is set to 200 ms, otherwise C1 is.
    c.extraUnlock = MakeCheckBox("CKB_DodatkowyOtworz", QCoreApplication::translate("velmora::LockPage", "obecny C1"));
    auto* unlockLayout = new QVBoxLayout(c.unlockTimes);
    unlockLayout->setSpacing(2);
    unlockLayout->setContentsMargins(6, 6, 6, 6);
    // Without the alignment the fixed-size picture would be centred in the wider column.
    unlockLayout->addWidget(c.unlockDiagram, 0, Qt::AlignLeft);
    unlockLayout->addSpacing(4);
    unlockLayout->addWidget(c.rowUnlockA1);
    unlockLayout->addWidget(c.rowB1);
    unlockLayout->addWidget(c.rowC1);
    unlockLayout->addWidget(c.extraUnlock);
    // The two groups share one height, but this one has three rows and one box against five and
    // two. The stretch takes the difference, so the rows stay together at the top.
    unlockLayout->addStretch(1);

    // Locking.
    c.lockTimes = MakeGroupBox("GB_CzasyZamknij", SettingGroup("locks.lock.a1_ms"));
    c.lockDiagram = makeDiagram("IM_Zamknij", kLockDiagramSize, Qt::AlignLeft | Qt::AlignVCenter);
    c.rowLockA1 = row("Panel8", SPIN_LOCK_A1, pulse);
    c.rowB2 = row("Panel4", SPIN_LOCK_B2, pause);
    c.rowC2 = row("Panel6", SPIN_LOCK_C2, extra);
    c.extraLock1 = MakeCheckBox("CKB_DodatkowyZamknij1", QCoreApplication::translate("velmora::LockPage", "obecny C2"));
    c.rowD2 = row("Panel5", SPIN_LOCK_D2, pause);
    c.rowE2 = row("Panel3", SPIN_LOCK_E2, extra);
    // Stands for the pair D2 and E2, as the box above stands for B2 and C2.
    c.extraLock2 = MakeCheckBox("CKB_DodatkowyZamknij2", QCoreApplication::translate("velmora::LockPage", "obecny E2"));
    // "obecny E2" can be ticked once C2 is present, as C2's own edit can be changed.
    EnableWithSetting(c.extraLock2, "locks.lock.c2_ms");
    auto* lockLayout = new QVBoxLayout(c.lockTimes);
    lockLayout->setSpacing(2);
    lockLayout->setContentsMargins(6, 6, 6, 6);
    lockLayout->addWidget(c.lockDiagram, 0, Qt::AlignLeft);
    lockLayout->addSpacing(4);
    lockLayout->addWidget(c.rowLockA1);
    lockLayout->addWidget(c.rowB2);
    lockLayout->addWidget(c.rowC2);
    lockLayout->addWidget(c.extraLock1);
    lockLayout->addWidget(c.rowD2);
    lockLayout->addWidget(c.rowE2);
    lockLayout->addWidget(c.extraLock2);
    lockLayout->addStretch(1);

    c.lockSettings = MakeGroupBox("GB_UstawieniaZamka",
                                  QCoreApplication::translate("velmora::LockPage", "Ustawienia zamka centralnego"));
    auto* settingsLayout = new QHBoxLayout(c.lockSettings);
    settingsLayout->addWidget(c.unlockTimes);
    settingsLayout->addWidget(c.lockTimes);

    // Locking once the ignition is on.
    c.ignitionLockGroup = MakeGroupBox("GB_ZamykaniePoStacyjce", SettingGroup("locks.lock_after_ignition"));
    c.lockAfterIgnition = MakeSettingCheckBox("CKB_ZamykaniePoStacyjce", "locks.lock_after_ignition");
    auto* ignitionLayout = new QVBoxLayout(c.ignitionLockGroup);
    ignitionLayout->addWidget(c.lockAfterIgnition);
    ignitionLayout->addLayout(MakeValueRow(MakeLabel(nullptr, SettingCaption("locks.lock_after_ignition_s") + QLatin1Char(':')),
                                           c.spin[SPIN_IGNITION_LOCK_DELAY],
                                           MakeLabel(nullptr, SettingUnit("locks.lock_after_ignition_s"))));

    // The auxiliary channel.
    c.auxGroup = MakeGroupBox("GroupBox9", SettingGroup("locks.aux_pulse_ms"));
    c.auxIsBoot = MakeSettingCheckBox("CKB_KanakDBagaznik", "locks.aux_opens_boot");
    auto* auxLayout = new QVBoxLayout(c.auxGroup);
    auxLayout->addLayout(MakeValueRow(MakeLabel(nullptr, SettingCaption("locks.aux_pulse_ms") + QLatin1Char(':')),
                                      c.spin[SPIN_AUX_PULSE], MakeLabel(nullptr, SettingUnit("locks.aux_pulse_ms"))));
    auxLayout->addWidget(c.auxIsBoot);

    // This layout has no widget yet; its groups become children of the page when the page's layout
    // takes it in below.
    auto* right = new QVBoxLayout;
    right->addWidget(c.ignitionLockGroup);
    right->addWidget(c.auxGroup);
    right->addStretch(1);

    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    // Spare width goes to the right-hand column (stretch 1 against 0), and the top alignment keeps
    // the lock group at its own height on a taller page.
    layout->addWidget(c.lockSettings, 0, Qt::AlignTop);
    layout->addLayout(right, 1);
    return page;
}

}  // namespace velmora
