/*
 * Builds the page's lamps and state texts, shows decoded reports on them and records in the
 * timeline what they then show. The widgets themselves hold the current state: apply() changes
 * them, and sample() reads them back through valueOf(). A ticker restarted by each report detects
 * silence, which opens a gap in the timeline that the next report closes. The constructor has to
 * create the lamps and labels first, because the first timeline levels are read from them.
 */
#include "monitor/monitoring_page.h"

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

struct LampRow {
    const char* name;
    const char* caption;
    LampColour colour;
};

const LampRow kInputs[] = {
    {"LED_krancowka1", "krańcówka 1", LampColour::Blue},
    {"LED_krancowka2", "krańcówka 2", LampColour::Blue},
    {"LED_czujnik", "czujnik dodatkowy", LampColour::Lime},
    {"LED_stacyjka", "stacyjka", LampColour::Red},
    {"LED_przycisk", "przycisk", LampColour::Blue},
};

const LampRow kOutputs[] = {
    {"LED_zam", "zamknij", LampColour::Blue},
    {"LED_otw", "otwórz", LampColour::Blue},
    {"LED_bag", "bagażnik", LampColour::Blue},
    {"LED_syr", "syrena", LampColour::Red},
    {"LED_kier", "kierunkowskazy", LampColour::Yellow},
    {"LED_masapouzb", "masa po uzbrojeniu", LampColour::Blue},
    {"LED_led", "dioda led", LampColour::Red},
};

// Read twice by the constructor: once to build the column, once to give these lamps the timer that
// darkens them. A row added here therefore gets both.
const LampRow kRemote[] = {
    {"LED_PilotP1", "przycisk 1", LampColour::Lime},
    {"LED_PilotP2", "przycisk 2", LampColour::Lime},
    {"LED_PilotP3", "przycisk 3", LampColour::Lime},
    {"LED_PilotP4", "przycisk 4", LampColour::Lime},
    {"LED_SlabaBateria", "słaba bateria", LampColour::Red},
};

const LampRow kFaults[] = {
    {"LED_ZwSyr", "na wyjściu syreny", LampColour::Red},
    {"LED_ZwKier", "zwarcie lub przerwa na wyjściu kierunkowskazów", LampColour::Red},
};

struct StateRow {
    const char* lamp;
    const char* label;
    const char* caption;
    LampColour colour;
    bool labelEnabled;
};

// The captions and enabled flags are what the page shows until an update replaces them.
const StateRow kStates[] = {
    {"LedStanAlarmu", "LAB_StanAlarmu", "Stan alarmu", LampColour::Lime, true},
    {"LedAktywnyKidnaper", "LAB_antynapad", "Antynapad", LampColour::Lime, false},
    {"LedAktywnaBlokada", "LAB_antykradziez", "Przeciwkradzież", LampColour::Lime, false},
    {"LedPrzekaznik", "LAB_przekaznik", "Przekaźnik blokady", LampColour::Red, true},
    {"LEDCzujnikOnOff", "LAB_czujnik", "Czujnik dodatkowy", LampColour::Lime, false},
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
    : QWidget(parent), time_(time), values_(MonitorSignals()), timeline_(MonitorSignals().size())
{
    setObjectName(QStringLiteral("Monitoring"));

    // Generic over rows because the tables are arrays of different lengths. The layout moves each
    // lamp from the page into the box.
    auto lampColumn = [this](QGroupBox* box, const auto& rows) {
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(6, 6, 6, 6);
        grid->setHorizontalSpacing(5);
        grid->setVerticalSpacing(6);
        int r = 0;
        for (const LampRow& row : rows) {
            grid->addWidget(addLamp(row.name, row.colour, kSmall), r, 0);
            grid->addWidget(new QLabel(QString::fromUtf8(row.caption), box), r, 1);
            ++r;
        }
        // After the loop r is one past the last row, 5 for the inputs. That empty row takes the
        // spare height and keeps the lamps together at the top.
        grid->setRowStretch(r, 1);
    };

    auto* inputs = group("GroupBoxWejscia", QStringLiteral("Wejścia"), this);
    lampColumn(inputs, kInputs);
    auto* outputs = group("GroupBoxWyjscia", QStringLiteral("Wyjścia"), this);
    lampColumn(outputs, kOutputs);
    auto* remote = group("GroupBoxPilot", QStringLiteral("Pilot"), this);
    lampColumn(remote, kRemote);
    auto* faults = group("GroupBoxZwarcia", QStringLiteral("Wykrywanie zwarć i przerw"), this);
    lampColumn(faults, kFaults);

    // The remote and battery lamps go dark at the first tick, 2 s after they lit up.
    for (const LampRow& row : kRemote) {
        // at() throws for a name that is not registered, so the remote column has to be built
        // before this loop.
        Lamp* l = lamps_.at(row.name);
        l->setBlinking(true);
        l->setBlinkInterval(kRemoteLampMs);
        // Qt runs slots in the order they were connected: the lamp goes dark first, then sample()
        // records it as dark. Swapped, the timeline would still see it lit.
        connect(l, &Lamp::tick, l, [l] { l->setOn(false); });
        connect(l, &Lamp::tick, this, &MonitoringPage::sample);
    }

    auto* state = group("GroupBoxStan", QStringLiteral("Stan pracy"), this);
    auto* stateGrid = new QGridLayout(state);
    stateGrid->setContentsMargins(8, 8, 6, 8);
    stateGrid->setHorizontalSpacing(8);
    stateGrid->setVerticalSpacing(10);
    int r = 0;
    for (const StateRow& row : kStates) {
        stateGrid->addWidget(addLamp(row.lamp, row.colour, kLarge), r, 0);
        auto* label = new QLabel(QString::fromUtf8(row.caption), state);
        label->setObjectName(QString::fromLatin1(row.label));
        QFont font = label->font();
        font.setBold(true);
        // Relative to the default font, so a 10 point font becomes 11.5 points.
        font.setPointSizeF(font.pointSizeF() * 1.15);
        label->setFont(font);
        label->setEnabled(row.labelEnabled);
        labels_[row.label] = label;
        stateGrid->addWidget(label, r, 1);
        ++r;
    }
    stateGrid->setColumnStretch(1, 1);
    // As in the lamp columns, the empty row below the last one takes the spare height.
    stateGrid->setRowStretch(r, 1);

    auto* label47 = new QLabel(this);
    label47->setObjectName(QStringLiteral("Label47"));
    QPalette red = label47->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label47->setPalette(red);
    label47->setAlignment(Qt::AlignCenter);
    externalPowerNote_ = label47;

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

    // valueOf() looks the lamps and labels up by name and throws if one is absent, so this has to
    // follow the building of both.
    std::vector<std::uint8_t> levels;
    for (std::size_t s = 0; s < MonitorSignals().size(); ++s)
        levels.push_back(valueOf(s));
    // The captions the lamps start with are no state of the unit: the record begins with
    // the first report.
    const std::int64_t now = time_.now().toMSecsSinceEpoch();
    timeline_.reset(now, levels);
    timeline_.setSilent(now, true);
    // No report has come yet, but onSilence() and a reset in apply() date a gap from this value,
    // so it starts at the page's creation.
    lastReportMs_ = now;
    // The view gets the timeline after it has its first levels and its silent mark.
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
    page->addWidget(label47);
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

// Turns what a widget shows now into the value the timeline stores. Both lookups throw if the
// signal's control was never created.
std::uint8_t MonitoringPage::valueOf(std::size_t signal)
{
    const TimelineSignal& s = MonitorSignals()[signal];
    // Only on or off counts for a lamp, so a change of colour alone is not recorded.
    if (s.source == SignalSource::Lamp)
        return values_.lamp(lamps_.at(s.control)->isOn());
    return values_.text(signal, labels_.at(s.control)->text().toStdString());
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

Lamp* MonitoringPage::addLamp(const char* name, LampColour colour, int size)
{
    // The maps hold plain pointers; the lamps belong to their Qt parents. The name is both the map
    // key and the object name, so it has to be unique on the page.
    auto* lamp = new Lamp(time_, this);
    lamp->setObjectName(QString::fromLatin1(name));
    lamp->setFixedSize(size, size);
    lamp->setOnColour(LampQColor(colour));
    lamps_[name] = lamp;
    return lamp;
}

Lamp* MonitoringPage::lamp(const std::string& name) const
{
    // Uses find() rather than operator[], which would insert a null entry for an unknown name.
    auto it = lamps_.find(name);
    return it == lamps_.end() ? nullptr : it->second;
}

QLabel* MonitoringPage::label(const std::string& name) const
{
    auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : it->second;
}

void MonitoringPage::apply(const StatusView& view)
{
    // A field the update leaves unset keeps what the widget shows, and a name without a widget is
    // skipped.
    for (const LampUpdate& u : view.lamps) {
        Lamp* l = lamp(u.name);
        if (!l)
            continue;
        if (u.colour)
            l->setOnColour(LampQColor(*u.colour));
        if (u.enabled)
            l->setEnabled(*u.enabled);
        if (u.on)
            l->setOn(*u.on);
    }
    for (const LabelUpdate& u : view.labels) {
        QLabel* l = label(u.name);
        if (!l)
            continue;
        if (u.text)
            l->setText(QString::fromStdString(*u.text));
        if (u.enabled)
            l->setEnabled(*u.enabled);
    }
    const std::int64_t now = time_.now().toMSecsSinceEpoch();
    // This path neither moves lastReportMs_ nor restarts the ticker, since a reset is no sign of
    // life from the unit. The silence goes on and reportsMissing keeps coming until a real report
    // arrives.
    if (!view.reported) {
        // A connection starts: until its first report the lamps show no state of the unit.
        timeline_.setSilent(lastReportMs_, true);
        sample();
        return;
    }
    // From here on it is a real report: its values are recorded first, then the silence countdown
    // starts anew.
    sample();
    lastReportMs_ = now;
    silence_->start(kSilentAfterMs);
    // In a steady flow of reports there is no gap to close, and the work ends here.
    if (!timeline_.silent())
        return;
    timeline_.setSilent(now, false);
    // Only the first report since the page was built clears the timeline, dropping what was
    // sampled before it. reported_ is never set back, so later silences and reconnections keep the
    // record.
    if (!reported_) {
        reported_ = true;
        timeline_.clear(now);
    }
    timelineView_->refresh();
    emit reportsResumed();
}

}  // namespace velmora
