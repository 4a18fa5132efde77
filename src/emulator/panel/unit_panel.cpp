#include "emulator/panel/unit_panel.h"

#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "emulator/firmware_models.h"
#include "emulator/panel/transmitter_box.h"
#include "emulator/unit_state_file.h"
#include "platform/dialogs.h"
#include "platform/system_error_text.h"
#include "widgets/lamp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velmora::emulator {

namespace {

// "Description|pattern" pairs: the file dialog adds each pattern to its description itself.
//: The file dialog's filters: a description, "|", its pattern, "|", the next pair.
const char* const kStateFilter = QT_TRANSLATE_NOOP("velmora::emulator::UnitPanel", "Stan centrali|*.json|Wszystkie pliki|*.*");

// One row describes an output lamp completely, so the constructor and refresh() can both loop over
// the same table. A new output needs only a new row here and its flag in UnitOutputs.
struct OutputRow {
    const char* name;
    const char* caption;
    QColor colour;
    // Pointer to the flag this lamp follows; refresh() applies it to the current outputs as
    // o.*row.field.
    bool UnitOutputs::*field;
};

const OutputRow kOutputs[] = {
    {"LED_WyjZamknij", QT_TRANSLATE_NOOP("velmora::emulator::UnitPanel", "zamknij"),
     QColor(0, 0, 255), &UnitOutputs::lock},
    {"LED_WyjOtworz", QT_TRANSLATE_NOOP("velmora::emulator::UnitPanel", "otwórz"),
     QColor(0, 0, 255), &UnitOutputs::unlock},
    {"LED_WyjBagaznik", QT_TRANSLATE_NOOP("velmora::emulator::UnitPanel", "bagażnik"),
     QColor(0, 0, 255), &UnitOutputs::boot},
    {"LED_WyjSyrena", QT_TRANSLATE_NOOP("velmora::emulator::UnitPanel", "syrena"),
     QColor(255, 0, 0), &UnitOutputs::siren},
    {"LED_WyjKierunkowskazy", QT_TRANSLATE_NOOP("velmora::emulator::UnitPanel", "kierunkowskazy"),
     QColor(255, 255, 0), &UnitOutputs::turnSignals},
    {"LED_WyjMasa", QT_TRANSLATE_NOOP("velmora::emulator::UnitPanel", "masa po uzbrojeniu"),
     QColor(0, 0, 255), &UnitOutputs::groundAfterArming},
    {"LED_WyjDioda", QT_TRANSLATE_NOOP("velmora::emulator::UnitPanel", "dioda led"),
     QColor(255, 0, 0), &UnitOutputs::led},
    {"LED_WyjPrzekaznik", QT_TRANSLATE_NOOP("velmora::emulator::UnitPanel", "przekaźnik blokady"),
     QColor(255, 0, 0), &UnitOutputs::blockingRelay},
};

struct EventKind {
    const char* caption;
    std::uint8_t code;
};

const EventKind kEvents[] = {
    {QT_TRANSLATE_NOOP("velmora::emulator::UnitPanel", "stacyjka"), 0x01},
    {QT_TRANSLATE_NOOP("velmora::emulator::UnitPanel", "krańcówka 1"), 0x02},
    {QT_TRANSLATE_NOOP("velmora::emulator::UnitPanel", "krańcówka 2"), 0x04},
    {QT_TRANSLATE_NOOP("velmora::emulator::UnitPanel", "czujnik dodatkowy"), 0x08},
    {QT_TRANSLATE_NOOP("velmora::emulator::UnitPanel", "krańcówka 1 i stacyjka"), 0x03},
};

QGroupBox* box(const QString& title, QWidget* parent)
{
    auto* b = new QGroupBox(title, parent);
    return b;
}

QString clockText(std::uint32_t minutes)
{
    //: The unit's minute counter, then the same as days, hours and minutes since it started.
    return QCoreApplication::translate("velmora::emulator::UnitPanel", "Zegar centrali: %1 min\n(%2 d %3 h %4 min od startu)")
        .arg(minutes)
        .arg(minutes / 1440)
        .arg(minutes / 60 % 24)
        .arg(minutes % 60);
}

}  // namespace

UnitPanel::UnitPanel(EmulatedUnit& unit, EmulatedBackend& backend, TimeSource& time, Dialogs& dialogs,
                     QWidget* parent)
    : QWidget(parent), unit_(unit), backend_(backend), time_(time), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("CentralaWirtualna"));
    setWindowTitle(tr("Centrala wirtualna"));

    // Inputs, as the car's wiring sets them.
    auto* inputs = box(tr("Wejścia"), this);
    auto* inputsLayout = new QVBoxLayout(inputs);
    const std::pair<const char*, const char*> inputNames[] = {
        {"CKB_WejStacyjka", QT_TR_NOOP("stacyjka")},
        {"CKB_WejKrancowka1", QT_TR_NOOP("krańcówka 1")},
        {"CKB_WejKrancowka2", QT_TR_NOOP("krańcówka 2")},
        {"CKB_WejCzujnik", QT_TR_NOOP("czujnik dodatkowy")},
        {"CKB_WejPrzycisk", QT_TR_NOOP("przycisk")},
    };
    for (const auto& [name, caption] : inputNames) {
        QCheckBox* c = checkBox(name, tr(caption));
        inputsLayout->addWidget(c);
        connect(c, &QCheckBox::toggled, this, [this] {
            unit_.setInputs({checks_["CKB_WejStacyjka"]->isChecked(), checks_["CKB_WejKrancowka1"]->isChecked(),
                             checks_["CKB_WejKrancowka2"]->isChecked(), checks_["CKB_WejCzujnik"]->isChecked(),
                             checks_["CKB_WejPrzycisk"]->isChecked()});
        });
    }
    inputsLayout->addStretch(1);

    // Working state.
    auto* state = box(tr("Stan pracy"), this);
    auto* stateLayout = new QGridLayout(state);
    QPushButton* arm = button("B_Uzbroj", tr("Uzbrój"));
    QPushButton* disarm = button("B_Rozbroj", tr("Rozbrój"));
    connect(arm, &QPushButton::clicked, this, [this] { unit_.setArmed(true); });
    connect(disarm, &QPushButton::clicked, this, [this] { unit_.setArmed(false); });
    stateLayout->addWidget(arm, 0, 0);
    stateLayout->addWidget(disarm, 0, 1);
    state_ = new QLabel(state);
    state_->setObjectName(QStringLiteral("LAB_Stan"));
    stateLayout->addWidget(state_, 1, 0, 1, 2);
    const std::pair<const char*, const char*> stateNames[] = {
        {"CKB_Serwis", QT_TR_NOOP("serwis")},
        {"CKB_ProgRecz", QT_TR_NOOP("programowanie ręczne")},
        {"CKB_Alarm", QT_TR_NOOP("alarm (syrena i kierunkowskazy)")},
        {"CKB_CzujnikPominiety", QT_TR_NOOP("czujnik dodatkowy pominięty")},
    };
    int r = 2;
    for (const auto& [name, caption] : stateNames)
        stateLayout->addWidget(checkBox(name, tr(caption)), r++, 0, 1, 2);
    connect(checks_["CKB_Serwis"], &QCheckBox::toggled, this, [this](bool on) { unit_.setService(on); });
    connect(checks_["CKB_ProgRecz"], &QCheckBox::toggled, this, [this](bool on) { unit_.setManualProgramming(on); });
    connect(checks_["CKB_Alarm"], &QCheckBox::toggled, this, [this](bool on) { unit_.setAlarm(on); });
    connect(checks_["CKB_CzujnikPominiety"], &QCheckBox::toggled, this, [this](bool on) { unit_.setSensorBypassed(on); });

    // Locks and line faults.
    auto* locks = box(tr("Blokady i zwarcia"), this);
    auto* locksLayout = new QGridLayout(locks);
    locksLayout->addWidget(checkBox("CKB_PrzeciwkradziezNieaut", tr("przeciwkradzież nieautoryzowana")), 0, 0, 1, 2);
    connect(checks_["CKB_PrzeciwkradziezNieaut"], &QCheckBox::toggled, this,
            [this](bool on) { unit_.setAntiTheftUnauthorised(on); });
    antiHijack_ = new QComboBox(locks);
    antiHijack_->setObjectName(QStringLiteral("CB_Antynapad"));
    antiHijack_->addItems({tr("zautoryzowany", "anti-hijack"), tr("wyzwolony", "anti-hijack"), tr("alarm", "anti-hijack")});
    connect(antiHijack_, &QComboBox::currentIndexChanged, this,
            [this](int i) { unit_.setAntiHijack(static_cast<AntiHijackState>(i)); });
    locksLayout->addWidget(new QLabel(tr("antynapad:"), locks), 1, 0);
    locksLayout->addWidget(antiHijack_, 1, 1);
    locks_ = new QLabel(locks);
    locks_->setObjectName(QStringLiteral("LAB_Blokady"));
    locks_->setWordWrap(true);
    locksLayout->addWidget(locks_, 2, 0, 1, 2);
    locksLayout->addWidget(checkBox("CKB_ZwSyr", tr("zwarcie na wyjściu syreny")), 3, 0, 1, 2);
    locksLayout->addWidget(checkBox("CKB_ZwKier", tr("zwarcie na wyjściu kierunkowskazów")), 4, 0, 1, 2);
    for (const char* name : {"CKB_ZwSyr", "CKB_ZwKier"}) {
        connect(checks_[name], &QCheckBox::toggled, this, [this] {
            unit_.setLineFaults({checks_["CKB_ZwKier"]->isChecked(), checks_["CKB_ZwSyr"]->isChecked()});
        });
    }

    // Outputs, as the unit drives them.
    auto* outputs = box(tr("Wyjścia"), this);
    auto* outputsLayout = new QGridLayout(outputs);
    outputsLayout->setVerticalSpacing(3);
    r = 0;
    for (const OutputRow& row : kOutputs) {
        auto* lamp = new Lamp(time_, outputs);
        lamp->setObjectName(QString::fromLatin1(row.name));
        lamp->setFixedSize(14, 14);
        lamp->setOnColour(row.colour);
        outputs_[row.name] = lamp;
        outputsLayout->addWidget(lamp, r, 0);
        outputsLayout->addWidget(new QLabel(tr(row.caption), outputs), r, 1);
        ++r;
    }
    QPushButton* boot = button("B_Bagaznik", tr("Impuls bagażnika"));
    connect(boot, &QPushButton::clicked, this, [this] { unit_.pulseBoot(); });
    outputsLayout->addWidget(boot, r, 0, 1, 2);
    outputsLayout->setColumnStretch(1, 1);

    // The unit's clock and its history.
    auto* clock = box(tr("Zegar i zdarzenia"), this);
    auto* clockLayout = new QGridLayout(clock);
    clock_ = new QLabel(clock);
    clock_->setObjectName(QStringLiteral("LAB_Zegar"));
    clock_->setWordWrap(true);
    clockLayout->addWidget(clock_, 0, 0, 1, 2);
    QPushButton* hour = button("B_Godzina", tr("+1 godzina"));
    QPushButton* day = button("B_Doba", tr("+1 doba"));
    connect(hour, &QPushButton::clicked, this, [this] { unit_.advanceClock(60); });
    connect(day, &QPushButton::clicked, this, [this] { unit_.advanceClock(24 * 60); });
    clockLayout->addWidget(hour, 1, 0);
    clockLayout->addWidget(day, 1, 1);
    event_ = new QComboBox(clock);
    event_->setObjectName(QStringLiteral("CB_Zdarzenie"));
    for (const EventKind& e : kEvents)
        event_->addItem(tr(e.caption), e.code);
    QPushButton* record = button("B_Zdarzenie", tr("Zapisz zdarzenie"));
    connect(record, &QPushButton::clicked, this, [this] {
        unit_.recordEvent(static_cast<std::uint8_t>(event_->currentData().toInt()));
    });
    clockLayout->addWidget(event_, 2, 0, 1, 2);
    clockLayout->addWidget(record, 3, 0, 1, 2);
    clockLayout->setRowStretch(4, 1);

    transmitters_ = new TransmitterBox(unit_, this);

    // The USB link and what can go wrong on it.
    auto* link = box(tr("Połączenie i usterki"), this);
    auto* linkLayout = new QGridLayout(link);
    plug_ = button("B_Wtyczka", QString());
    connect(plug_, &QPushButton::clicked, this, [this] { setPlugged(!backend_.isPlugged(unit_)); });
    version_ = new QComboBox(link);
    version_->setObjectName(QStringLiteral("CB_Wersja"));
    for (const FirmwareModel& model : KnownFirmwareModels())
        version_->addItem(QString::fromLatin1(model.version.data(), static_cast<qsizetype>(model.version.size())));
    connect(version_, &QComboBox::currentTextChanged, this, [this](const QString& v) {
        if (v == unit_.firmwareVersion())
            return;
        unit_.setFirmwareVersion(v);
        // The version is a USB string: the main window reads it when the unit is plugged in.
        if (backend_.isPlugged(unit_)) {
            setPlugged(false);
            setPlugged(true);
        }
    });
    linkLayout->addWidget(plug_, 0, 0, 1, 2);
    linkLayout->addWidget(new QLabel(tr("oprogramowanie:"), link), 1, 0);
    linkLayout->addWidget(version_, 1, 1);
    QCheckBox* mute = checkBox("CKB_BrakOdpowiedzi", tr("brak odpowiedzi"));
    connect(mute, &QCheckBox::toggled, this, [this](bool on) { unit_.setMute(on); });
    linkLayout->addWidget(mute, 2, 0, 1, 2);
    latency_ = new QSpinBox(link);
    latency_->setObjectName(QStringLiteral("SPE_Opoznienie"));
    latency_->setRange(0, 10'000);
    latency_->setSingleStep(10);
    latency_->setSuffix(tr(" ms"));
    connect(latency_, &QSpinBox::valueChanged, this, [this](int ms) { unit_.setReplyLatencyMs(ms); });
    linkLayout->addWidget(new QLabel(tr("opóźnienie odpowiedzi:"), link), 3, 0);
    linkLayout->addWidget(latency_, 3, 1);
    failingWrites_ = new QSpinBox(link);
    failingWrites_->setObjectName(QStringLiteral("SPE_NieudaneZapisy"));
    failingWrites_->setRange(0, 99);
    failingWrites_->setSpecialValueText(tr("żadne"));
    connect(failingWrites_, &QSpinBox::valueChanged, this, [this](int n) { unit_.setFailingWrites(n); });
    linkLayout->addWidget(new QLabel(tr("kolejne zapisy nieudane:"), link), 4, 0);
    linkLayout->addWidget(failingWrites_, 4, 1);
    linkLayout->setRowStretch(5, 1);

    QPushButton* save = button("B_ZapiszStan", tr("Zapisz stan..."));
    QPushButton* load = button("B_WczytajStan", tr("Wczytaj stan..."));
    connect(save, &QPushButton::clicked, this, &UnitPanel::saveState);
    connect(load, &QPushButton::clicked, this, &UnitPanel::loadState);
    auto* files = new QHBoxLayout;
    files->addStretch(1);
    files->addWidget(save);
    files->addWidget(load);

    // Three columns and the transmitters below, so the window stays shorter than a small screen.
    auto* grid = new QGridLayout;
    grid->addWidget(inputs, 0, 0);
    grid->addWidget(outputs, 1, 0);
    grid->addWidget(state, 0, 1);
    grid->addWidget(locks, 1, 1);
    grid->addWidget(clock, 0, 2);
    grid->addWidget(link, 1, 2);
    grid->addWidget(transmitters_, 2, 0, 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(grid, 1);
    layout->addLayout(files);

    connect(&unit_, &EmulatedUnit::stateChanged, this, &UnitPanel::refresh);
    connect(&unit_, &EmulatedUnit::memoryChanged, this, &UnitPanel::refresh);
    connect(&backend_, &hid::HidBackend::changed, this, &UnitPanel::refresh);
    refresh();
}

// The name serves as object name and as key in checks_, so it must be unique in the panel. The box
// starts as a child of the panel; adding it to a group's layout makes that group its parent.
QCheckBox* UnitPanel::checkBox(const char* name, const QString& text)
{
    auto* c = new QCheckBox(text, this);
    c->setObjectName(QString::fromLatin1(name));
    checks_[name] = c;
    return c;
}

// Unlike check boxes, buttons are not recorded in a map; the caller connects the returned pointer
// and places it in a layout.
QPushButton* UnitPanel::button(const char* name, const QString& text)
{
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

void UnitPanel::refresh()
{
    auto set = [this](const char* name, bool on) {
        const QSignalBlocker block(checks_[name]);
        checks_[name]->setChecked(on);
    };
    const UnitInputs& in = unit_.inputs();
    set("CKB_WejStacyjka", in.ignition);
    set("CKB_WejKrancowka1", in.doorSwitch1);
    set("CKB_WejKrancowka2", in.doorSwitch2);
    set("CKB_WejCzujnik", in.sensor);
    set("CKB_WejPrzycisk", in.button);
    set("CKB_Serwis", unit_.service());
    set("CKB_ProgRecz", unit_.manualProgramming());
    set("CKB_Alarm", unit_.alarm());
    set("CKB_CzujnikPominiety", unit_.sensorBypassed());
    set("CKB_PrzeciwkradziezNieaut", unit_.antiTheftUnauthorised());
    set("CKB_ZwSyr", unit_.lineFaults().siren);
    set("CKB_ZwKier", unit_.lineFaults().turnSignals);
    set("CKB_BrakOdpowiedzi", unit_.mute());
    {
        const QSignalBlocker block(antiHijack_);
        antiHijack_->setCurrentIndex(static_cast<int>(unit_.antiHijack()));
    }
    {
        // The writes still to fail, counting down as the unit refuses them.
        const QSignalBlocker block(failingWrites_);
        failingWrites_->setValue(unit_.failingWrites());
    }
    {
        const QSignalBlocker block(version_);
        version_->setCurrentText(unit_.firmwareVersion());
    }
    state_->setText(unit_.armed() ? tr("Centrala uzbrojona") : tr("Centrala rozbrojona"));
    //: What the unit's settings switch on: %1 is "włączona"/"wyłączona", %2 "włączony"/"wyłączony".
    locks_->setText(tr("W ustawieniach: przeciwkradzież %1, antynapad %2.")
                        .arg(unit_.antiTheftProgrammed() ? tr("włączona", "anti-theft lock") : tr("wyłączona", "anti-theft lock"),
                             unit_.antiHijackProgrammed() ? tr("włączony", "anti-hijack") : tr("wyłączony", "anti-hijack")));
    const UnitOutputs o = unit_.outputs();
    for (const OutputRow& row : kOutputs)
        outputs_[row.name]->setOn(o.*row.field);
    clock_->setText(clockText(unit_.clock()));
    plug_->setText(backend_.isPlugged(unit_) ? tr("Odłącz od USB") : tr("Podłącz do USB"));
    transmitters_->refresh();
}

// Calls refresh() itself, so the plug button's caption is right on return even if the backend has
// sent no signal.
void UnitPanel::setPlugged(bool plugged)
{
    if (plugged)
        backend_.plug(unit_);
    else
        backend_.unplug(unit_);
    refresh();
}

void UnitPanel::saveState()
{
    FileDialogRequest request;
    request.title = tr("Zapis stanu centrali wirtualnej");
    request.filter = tr(kStateFilter);
    request.fileName = QStringLiteral("centrala.json");
    request.defaultSuffix = QStringLiteral("json");
    request.confirmOverwrite = true;
    const QString path = dialogs_.saveFileName(request);
    if (path.isEmpty())
        return;
    const QByteArray data = WriteUnitState({unit_.snapshot(), transmitters_->transmitters()});
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        dialogs_.message(Dialogs::Icon::Error, kErrorTitle,
                         tr("Nie można zapisać pliku %1.\n%2").arg(QDir::toNativeSeparators(path), FileErrorText(file)));
}

void UnitPanel::loadState()
{
    FileDialogRequest request;
    request.title = tr("Odczyt stanu centrali wirtualnej");
    request.filter = tr(kStateFilter);
    request.defaultSuffix = QStringLiteral("json");
    const QString path = dialogs_.openFileName(request);
    if (path.isEmpty())
        return;
    QFile file(path);
    QString error;
    std::optional<UnitStateFile> state;
    if (!file.open(QIODevice::ReadOnly))
        error = FileErrorText(file);
    else
        state = ReadUnitState(file.readAll(), &error);
    if (!state) {
        dialogs_.message(Dialogs::Icon::Error, kErrorTitle,
                         tr("Nie można odczytać pliku %1.\n%2").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    const bool newStrings = state->unit.firmwareVersion != unit_.firmwareVersion();
    unit_.restore(state->unit);
    transmitters_->setTransmitters(std::move(state->transmitters));
    if (newStrings && backend_.isPlugged(unit_)) {
        setPlugged(false);
        setPlugged(true);
    }
    refresh();
}

}  // namespace velmora::emulator
