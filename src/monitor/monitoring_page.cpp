#include "monitor/monitoring_page.h"

#include "monitor/signal_text.h"
#include "monitor/timeline_view.h"
#include "platform/time_source.h"
#include "widgets/lamp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Edge lengths of the square lamps in pixels: small in the columns, large beside the state texts.
constexpr int kSmall = 16;
constexpr int kLarge = 22;

// Where each signal's lamp goes: the page's own names and captions of its controls.
struct LampRow {
    const char* key;
    const char* name;
    const char* caption;  // translated in the signals' context (kSignalTextContext)
};

const LampRow kInputs[] = {
    {"door_switch_1", "LED_krancowka1", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "krańcówka 1")},
    {"door_switch_2", "LED_krancowka2", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "krańcówka 2")},
    {"sensor", "LED_czujnik", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "czujnik dodatkowy")},
    {"ignition", "LED_stacyjka", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "stacyjka")},
    {"button", "LED_przycisk", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "przycisk")},
};

const LampRow kOutputs[] = {
    {"lock", "LED_zam", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "zamknij")},
    {"unlock", "LED_otw", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "otwórz")},
    {"boot", "LED_bag", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "bagażnik")},
    {"siren", "LED_syr", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "syrena")},
    {"turn_signals", "LED_kier", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "kierunkowskazy")},
    {"ground_when_armed", "LED_masapouzb", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "masa po uzbrojeniu")},
    {"led", "LED_led", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "dioda led")},
};

const LampRow kRemote[] = {
    {"remote_button_1", "LED_PilotP1", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "przycisk 1")},
    {"remote_button_2", "LED_PilotP2", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "przycisk 2")},
    {"remote_button_3", "LED_PilotP3", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "przycisk 3")},
    {"remote_button_4", "LED_PilotP4", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "przycisk 4")},
    {"weak_battery", "LED_SlabaBateria", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "słaba bateria")},
};

const LampRow kFaults[] = {
    {"siren_line", "LED_ZwSyr", QT_TRANSLATE_NOOP("velmora::MonitorSignals", "na wyjściu syreny")},
    {"turn_signal_line", "LED_ZwKier",
     QT_TRANSLATE_NOOP("velmora::MonitorSignals", "zwarcie lub przerwa na wyjściu kierunkowskazów")},
};

// The working state: a lamp and the signal's state text beside it.
struct StateRow {
    const char* key;
    const char* lamp;
    const char* label;
};

const StateRow kStates[] = {
    {"alarm_state", "LedStanAlarmu", "LAB_StanAlarmu"},
    {"anti_hijack", "LedAktywnyKidnaper", "LAB_antynapad"},
    {"anti_theft", "LedAktywnaBlokada", "LAB_antykradziez"},
    {"relay", "LedPrzekaznik", "LAB_przekaznik"},
    {"sensor_state", "LEDCzujnikOnOff", "LAB_czujnik"},
};

QGroupBox* group(const char* name, const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

// A value outside the enum yields an invalid QColor.
QColor LampQColor(LampColour colour)
{
    switch (colour) {
    case LampColour::Red: return QColor(255, 0, 0);
    case LampColour::Lime: return QColor(0, 255, 0);
    case LampColour::Yellow: return QColor(255, 255, 0);
    case LampColour::Blue: return QColor(0, 0, 255);
    }
    return {};
}

MonitoringPage::MonitoringPage(TimeSource& time, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      time_(time),
      model_(time.now().toMSecsSinceEpoch()),
      values_(MonitorSignals()),
      timeline_(MonitorSignals().size()),
      lamps_(MonitorSignals().size(), nullptr),
      labels_(MonitorSignals().size(), nullptr)
{
    setObjectName(QStringLiteral("Monitoring"));

    auto lampColumn = [this](QGroupBox* box, const auto& rows) {
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(6, 6, 6, 6);
        grid->setHorizontalSpacing(5);
        grid->setVerticalSpacing(6);
        int r = 0;
        for (const LampRow& row : rows) {
            grid->addWidget(addLamp(row.key, row.name, kSmall), r, 0);
            grid->addWidget(new QLabel(SignalText(row.caption), box), r, 1);
            ++r;
        }
        grid->setRowStretch(r, 1);
    };

    auto* inputs = group("GroupBoxWejscia", tr("Wejścia"), this);
    lampColumn(inputs, kInputs);
    auto* outputs = group("GroupBoxWyjscia", tr("Wyjścia"), this);
    lampColumn(outputs, kOutputs);
    auto* remote = group("GroupBoxPilot", tr("Pilot"), this);
    lampColumn(remote, kRemote);
    auto* faults = group("GroupBoxZwarcia", tr("Wykrywanie zwarć i przerw"), this);
    lampColumn(faults, kFaults);

    // The remote and battery lamps go dark by themselves, a while after they lit up.
    for (std::size_t i = 0; i < MonitorSignals().size(); ++i) {
        if (MonitorSignals()[i].offAfterMs <= 0)
            continue;
        std::unique_ptr<Ticker>& ticker = offTickers_[i];
        ticker = time_.createTicker();
        ticker->setSingleShot(true);
        connect(ticker.get(), &Ticker::timeout, this, [this, i] {
            if (!model_.switchOff(i, time_.now().toMSecsSinceEpoch()))
                return;
            show(i);
            sample();
        });
    }

    auto* state = group("GroupBoxStan", tr("Stan pracy"), this);
    auto* stateGrid = new QGridLayout(state);
    stateGrid->setContentsMargins(8, 8, 6, 8);
    stateGrid->setHorizontalSpacing(8);
    stateGrid->setVerticalSpacing(10);
    int r = 0;
    for (const StateRow& row : kStates) {
        stateGrid->addWidget(addLamp(row.key, row.lamp, kLarge), r, 0);
        const std::size_t signal = SignalIndex(row.key);
        auto* label = new QLabel(SignalText(model_.state(signal).text), state);
        label->setObjectName(QString::fromLatin1(row.label));
        QFont font = label->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.15);
        label->setFont(font);
        label->setEnabled(model_.state(signal).textEnabled);
        labels_[signal] = label;
        stateGrid->addWidget(label, r, 1);
        ++r;
    }
    stateGrid->setColumnStretch(1, 1);
    stateGrid->setRowStretch(r, 1);

    powerNote_ = new QLabel(this);
    powerNote_->setObjectName(QStringLiteral("Label47"));
    QPalette red = powerNote_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    powerNote_->setPalette(red);
    powerNote_->setAlignment(Qt::AlignCenter);

    auto* left = new QVBoxLayout;
    auto* leftTop = new QHBoxLayout;
    leftTop->addWidget(inputs);
    leftTop->addWidget(outputs);
    leftTop->addWidget(remote);
    left->addLayout(leftTop, 1);
    left->addWidget(faults);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 0);
    top->addWidget(state, 1);

    std::vector<std::uint8_t> levels;
    for (std::size_t s = 0; s < MonitorSignals().size(); ++s)
        levels.push_back(valueOf(s));
    // The captions the lamps start with are no state of the unit: the record begins with
    // the first report.
    const std::int64_t now = time_.now().toMSecsSinceEpoch();
    timeline_.reset(now, levels);
    timeline_.setSilent(now, true);
    lastReportMs_ = now;
    timelineView_ = new TimelineView(timeline_, values_, time_, dialogs, this);
    silence_ = time_.createTicker();
    connect(silence_.get(), &Ticker::timeout, this, &MonitoringPage::onSilence);
    silence_->start(kSilentAfterMs);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 4, 6, 2);
    page->setSpacing(3);
    top->setSpacing(6);
    leftTop->setSpacing(6);
    page->addLayout(top, 0);
    page->addWidget(timelineView_, 1);
    page->addWidget(powerNote_);
}

// Defined here because the header only declares Ticker, and unique_ptr needs the complete type to
// delete it.
MonitoringPage::~MonitoringPage() = default;

void MonitoringPage::onSilence()
{
    // The gap is dated back to the last report, not to the moment the silence was noticed: with a
    // report at 10000 ms and the ticker firing at 11000 ms, it starts at 10000. Later ticks of the
    // same silence skip this and only emit the signal.
    if (!timeline_.silent()) {
        timeline_.setSilent(lastReportMs_, true);
        timelineView_->refresh();
    }
    emit reportsMissing();
}

std::uint8_t MonitoringPage::valueOf(std::size_t signal)
{
    const SignalState& state = model_.state(signal);
    if (MonitorSignals()[signal].source == SignalSource::Lamp)
        return values_.lamp(state.on);
    return values_.text(signal, state.text);
}

void MonitoringPage::sample()
{
    const std::int64_t now = time_.now().toMSecsSinceEpoch();
    bool changed = false;
    // observe() stands first in the || so that it runs for each signal. The other way round, the
    // first change would short-circuit the rest and they would go unrecorded.
    for (std::size_t s = 0; s < MonitorSignals().size(); ++s)
        changed = timeline_.observe(now, s, valueOf(s)) || changed;
    timelineView_->advance(now, changed);
}

Lamp* MonitoringPage::addLamp(const char* key, const char* name, int size)
{
    const std::size_t signal = SignalIndex(key);
    auto* lamp = new Lamp(time_, this);
    lamp->setObjectName(QString::fromLatin1(name));
    lamp->setFixedSize(size, size);
    lamp->setOnColour(LampQColor(model_.state(signal).colour));
    lamps_.at(signal) = lamp;
    return lamp;
}

void MonitoringPage::show(std::size_t signal)
{
    const SignalState& state = model_.state(signal);
    if (Lamp* l = lamps_[signal]) {
        l->setOnColour(LampQColor(state.colour));
        l->setEnabled(state.lampEnabled);
        l->setOn(state.on);
    }
    if (QLabel* l = labels_[signal]) {
        l->setText(SignalText(state.text));
        l->setEnabled(state.textEnabled);
    }
}

void MonitoringPage::apply(const StatusView& view)
{
    const std::int64_t now = time_.now().toMSecsSinceEpoch();
    for (std::size_t signal : model_.apply(view, now)) {
        show(signal);
        auto ticker = offTickers_.find(signal);
        if (ticker != offTickers_.end() && model_.state(signal).on)
            ticker->second->start(MonitorSignals()[signal].offAfterMs);
    }
    if (!view.reported) {
        // A connection starts: until its first report the lamps show no state of the unit.
        timeline_.setSilent(lastReportMs_, true);
        sample();
        return;
    }
    sample();
    lastReportMs_ = now;
    silence_->start(kSilentAfterMs);
    if (!timeline_.silent())
        return;
    timeline_.setSilent(now, false);
    if (!reported_) {
        reported_ = true;
        timeline_.clear(now);
    }
    timelineView_->refresh();
    emit reportsResumed();
}

}  // namespace velmora
