/*
 * Lays out the strip chart with its scroll bars and buttons, and keeps them in step with the
 * record. The chart holds the view and the bars mirror it: viewChanged and refresh() lead to
 * syncScrollBars(), while a user's horizontal scroll goes through onScrolled() back to the chart's
 * setView(). The syncing_ flag keeps the first path from setting off the second. Times are in
 * milliseconds, but horizontal bar positions are kScrollUnitMs steps counted from the start of the
 * record.
 */
#include "monitor/timeline_view.h"

#include "monitor/local_offset_run.h"
#include "monitor/timeline.h"
#include "monitor/timeline_chart.h"
#include "monitor/timeline_signals.h"
#include "platform/dialogs.h"
#include "platform/system_error_text.h"
#include "platform/time_source.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

// The horizontal scroll bar counts in tenths of a second: an int then reaches years.
constexpr std::int64_t kScrollUnitMs = 100;

// Picks the unit by size and shows three significant digits: 90'000 ms gives "1.5 min". The NOOP
// macro marks each literal for the translation tools, and the lambda looks it up at run time in
// the same context.
QString spanText(std::int64_t ms)
{
    const auto text = [](const char* unit) { return QCoreApplication::translate("velmora::TimelineView", unit); };
    if (ms < 60'000)
        return text(QT_TRANSLATE_NOOP("velmora::TimelineView", "%1 s")).arg(static_cast<double>(ms) / 1000.0, 0, 'g', 3);
    if (ms < 3'600'000)
        return text(QT_TRANSLATE_NOOP("velmora::TimelineView", "%1 min")).arg(static_cast<double>(ms) / 60'000.0, 0, 'g', 3);
    return text(QT_TRANSLATE_NOOP("velmora::TimelineView", "%1 h")).arg(static_cast<double>(ms) / 3'600'000.0, 0, 'g', 3);
}

}  // namespace

TimelineView::TimelineView(Timeline& timeline, const SignalValues& values, TimeSource& time,
                           Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), timeline_(timeline), values_(values), time_(time), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("TimelineView"));
    chart_ = new TimelineChart(timeline, values, time, this);
    chart_->setToolTip(QStringLiteral(" "));  // the chart answers tooltip events itself
    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    horizontal_->setObjectName(QStringLiteral("TimelineScroll"));
    vertical_ = new QScrollBar(Qt::Vertical, this);
    vertical_->setObjectName(QStringLiteral("TimelineRows"));

    pause_ = new QPushButton(tr("&Wstrzymaj"), this);
    pause_->setObjectName(QStringLiteral("B_PrzebiegPauza"));
    pause_->setCheckable(true);
    pause_->setToolTip(tr("Wstrzymanie zapisu zmian; lampki nadal pokazują stan centralki"));
    auto* clear = new QPushButton(tr("Wy&czyść"), this);
    clear->setObjectName(QStringLiteral("B_PrzebiegCzysc"));
    clear->setToolTip(tr("Usunięcie zapisanych zmian"));
    auto* save = new QPushButton(tr("&Eksport CSV..."), this);
    save->setObjectName(QStringLiteral("B_PrzebiegEksport"));
    save->setToolTip(tr("Zapis zmian do pliku CSV"));
    auto* live = new QPushButton(tr("&Teraz"), this);
    live->setObjectName(QStringLiteral("B_PrzebiegTeraz"));
    live->setToolTip(tr("Powrót do bieżącej chwili"));
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("LAB_Przebieg"));
    auto* title = new QLabel(tr("Przebiegi"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    // The buttons take focus by Tab but not by a click, so clicking one leaves the keyboard focus
    // where it was.
    for (QPushButton* b : {pause_, clear, save, live})
        b->setFocusPolicy(Qt::TabFocus);

    connect(pause_, &QPushButton::toggled, this, [this](bool on) {
        // The timeline changes state before refresh(), because the summary text reads paused()
        // from it.
        timeline_.setPaused(chart_->now(), on);
        pause_->setText(on ? tr("&Wznów") : tr("&Wstrzymaj"));
        refresh();
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        timeline_.clear(chart_->now());
        refresh();
    });
    connect(save, &QPushButton::clicked, this, &TimelineView::exportCsv);
    // Passing the present as the end makes the chart follow again; the span stays as it was.
    connect(live, &QPushButton::clicked, this, [this] { chart_->setView(chart_->now(), chart_->span()); });
    connect(chart_, &TimelineChart::viewChanged, this, &TimelineView::syncScrollBars);
    connect(horizontal_, &QScrollBar::valueChanged, this, &TimelineView::onScrolled);
    // This bar drives the chart directly, without the syncing_ check: when syncScrollBars()
    // shrinks its range below its value, the corrected value reaches setFirstRow too.
    connect(vertical_, &QScrollBar::valueChanged, chart_, &TimelineChart::setFirstRow);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(title);
    buttons->addSpacing(8);
    buttons->addWidget(count_, 1);
    buttons->addWidget(live);
    buttons->addWidget(pause_);
    buttons->addWidget(clear);
    buttons->addWidget(save);

    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->addWidget(chart_, 0, 0);
    grid->addWidget(vertical_, 0, 1);
    grid->addWidget(horizontal_, 1, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(buttons);
    layout->addLayout(grid, 1);
    // Comes last because it uses the chart, both bars and the count label.
    syncScrollBars();
}

void TimelineView::refresh()
{
    // Every refresh, also one caused by a button, restarts the interval that advance() measures.
    drawnAt_ = chart_->now();
    chart_->update();
    syncScrollBars();
}

void TimelineView::advance(std::int64_t now, bool changed)
{
    // Drawn at 10'000, an unchanged report at 10'400 is skipped and one at 11'000 redraws.
    if (changed || now - drawnAt_ >= kScrollEveryMs)
        refresh();
}

void TimelineView::syncScrollBars()
{
    // Setting ranges and values below makes the horizontal bar emit valueChanged; the flag stops
    // onScrolled() from taking that for a user's scroll.
    syncing_ = true;
    const std::int64_t span = chart_->span();
    const std::int64_t recorded = std::max<std::int64_t>(0, chart_->now() - timeline_.start());
    // Ten minutes recorded and two shown leave 480'000 ms to scroll, a range of 0 to 4800. A
    // record shorter than the span leaves 0, and the bar cannot move.
    const std::int64_t scrollable = std::max<std::int64_t>(0, recorded - span);
    horizontal_->setRange(0, static_cast<int>(scrollable / kScrollUnitMs));
    horizontal_->setPageStep(static_cast<int>(std::max<std::int64_t>(1, span / kScrollUnitMs)));
    horizontal_->setSingleStep(static_cast<int>(std::max<std::int64_t>(1, span / 10 / kScrollUnitMs)));
    // The view's left edge, measured from the start of the record. It is negative while the record
    // is shorter than the span, hence the clamp. The range must be set before the value, as the
    // bar limits values to its current range.
    const std::int64_t left = chart_->viewEnd() - span - timeline_.start();
    horizontal_->setValue(static_cast<int>(std::clamp<std::int64_t>(left, 0, scrollable) / kScrollUnitMs));
    const int hidden = std::max(0, chart_->rowCount() - chart_->visibleRows());
    vertical_->setRange(0, hidden);
    vertical_->setPageStep(chart_->visibleRows());
    vertical_->setValue(chart_->firstRow());
    vertical_->setVisible(hidden > 0);
    //: The timeline's summary: the span shown, the changes kept and how many can be kept.
    const QString summary = timeline_.paused()   ? tr("widok: %1, zmian w pamięci: %2 z %3 (zapis wstrzymany)")
                            : timeline_.silent() ? tr("widok: %1, zmian w pamięci: %2 z %3 (brak raportów z centralki)")
                                                 : tr("widok: %1, zmian w pamięci: %2 z %3");
    count_->setText(summary.arg(spanText(span)).arg(timeline_.size()).arg(timeline_.capacity()));
    syncing_ = false;
}

void TimelineView::onScrolled(int value)
{
    if (syncing_)
        return;
    const std::int64_t span = chart_->span();
    // The reverse of syncScrollBars(): the value gives the left edge, and the span leads to the
    // right one. Widening value first keeps the product out of int.
    std::int64_t end = timeline_.start() + std::int64_t{value} * kScrollUnitMs + span;
    // The range is rounded down to whole units, so with 480'050 ms to scroll the last position
    // would end 50 ms short of the present, and the chart would not follow. The maximum therefore
    // means now.
    if (value >= horizontal_->maximum())
        end = chart_->now();
    chart_->setView(end, span);
}

void TimelineView::exportCsv()
{
    FileDialogRequest request;
    request.title = tr("Eksport przebiegów do pliku CSV");
    //: The file dialog's filters: a description, "|", its pattern, "|", the next pair.
    request.filter = tr("Pliki CSV|*.csv|Wszystkie pliki|*.*");
    request.fileName = QStringLiteral("przebiegi-%1.csv").arg(time_.now().toString(QStringLiteral("yyyy-MM-dd-HHmm")));
    request.defaultSuffix = QStringLiteral("csv");
    request.confirmOverwrite = true;
    const QString path = dialogs_.saveFileName(request);
    if (path.isEmpty())
        return;
    // Built only once a path is chosen, so cancelling the dialog costs no conversion.
    const std::string csv = TimelineCsv(timeline_, values_, LocalOffsetRun);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target in commit(). After a failed
    // open or a short write, commit() is not reached and an existing file keeps its contents.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) &&
                         file.commit();
    if (!written)
        dialogs_.message(Dialogs::Icon::Error, kErrorTitle,
                         tr("Nie można zapisać pliku %1.\n%2").arg(QDir::toNativeSeparators(path), FileErrorText(file)));
}

}  // namespace velmora
