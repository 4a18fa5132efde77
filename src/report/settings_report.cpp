/*
 * Builds the settings report and saves it as a PDF. One layout class walks through the header, the
 * settings, the extras of certain pages and the event history, and sends everything to a canvas.
 * It runs twice over the same data and device: first without a painter to learn the number of
 * pages, then with one, so the footers can state the total. The output goes through a save file,
 * which replaces the target only once the painting is done and the commit succeeds.
 */
#include "report/settings_report.h"

#include "history/event_names.h"
#include "platform/system_error_text.h"
#include "report/pulse_trains.h"
#include "report/report_canvas.h"
#include "report/report_fonts.h"
#include "settings/setting_table.h"
#include "settings/settings_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace velmora {

namespace {

// Shared by the heading, the PDF's title and the footer.
QString title()
{
    return QCoreApplication::translate("velmora::SettingsReport", "Raport ustawień centrali alarmowej");
}

constexpr int kResolution = 300;
constexpr qreal kMarginMm = 15;
constexpr qreal kBodyPoints = 9.5;
constexpr qreal kHeadingPoints = 12;
constexpr qreal kTitlePoints = 16;
constexpr qreal kTrainPoints = 7;
constexpr qreal kTrainHeightMm = 17;
// Labels wider than this share of the page wrap, so that a value always has room.
constexpr qreal kLabelShare = 0.6;
constexpr int kLockPage = 2;
constexpr int kRemotesPage = 7;

QString dateText(const QDateTime& t)
{
    return t.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// The report's content, laid out on a canvas; the same for counting and for painting.
class ReportLayout {
public:
    // Finds one left edge for the values of all fields by measuring the longest setting label plus
    // 4 mm. A4 less two margins of 15 mm leaves 180 mm, so the cap of 0.6 puts that edge at 108 mm
    // at most.
    ReportLayout(const ReportData& data, ReportCanvas& canvas)
        : data_(data), c_(canvas), body_(canvas.font(kBodyPoints)), bold_(canvas.font(kBodyPoints, true))
    {
        qreal widest = 0;
        for (const SettingDef& d : SettingTable())
            widest = std::max(widest, c_.textWidth(body_, d.fullLabel() + QLatin1Char(':')));
        valueLeft_ = std::min(widest + c_.mm(4), c_.width() * kLabelShare);
    }

    // The order here is the order on paper. The footer of the final page depends on finish coming
    // last.
    void run()
    {
        header();
        settingPages();
        history();
        c_.finish();
    }

private:
    void header()
    {
        c_.text(title(), c_.font(kTitlePoints, true));
        c_.space(2);
        c_.rule(0.5);
        c_.space(2);
        //: The firmware version, when the unit did not say it.
        const QString unknown = QCoreApplication::translate("velmora::SettingsReport", "nieznana");
        const std::pair<QString, QString> lines[] = {
            {QCoreApplication::translate("velmora::SettingsReport", "Centrala"), data_.product},
            {QCoreApplication::translate("velmora::SettingsReport", "Producent"), data_.manufacturer},
            {QCoreApplication::translate("velmora::SettingsReport", "Wersja oprogramowania"),
             data_.firmware.isEmpty() ? unknown : data_.firmware},
            {QCoreApplication::translate("velmora::SettingsReport", "Urządzenie"),
             QDir::toNativeSeparators(data_.devicePath)},
            {QCoreApplication::translate("velmora::SettingsReport", "Plik ustawień"),
             QDir::toNativeSeparators(data_.settingsFile)},
            {QCoreApplication::translate("velmora::SettingsReport", "Data raportu"), dateText(data_.madeAt)},
        };
        for (const auto& [label, value] : lines) {
            // Unknown texts leave no bare label behind. The firmware line is printed regardless,
            // since its empty value was replaced above.
            if (!value.isEmpty())
                field(label, value);
        }
    }

    void settingPages()
    {
        const auto table = SettingTable();
        // Page 0 stands for "no page yet": endOfPage does nothing for it, so the first setting
        // simply opens its heading.
        int page = 0;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const SettingDef& d = table[i];
            // A change of page closes the old one and opens the next. The table must therefore
            // keep a page's settings together, or its heading and extras would be printed more
            // than once.
            if (d.page != page) {
                endOfPage(page);
                page = d.page;
                heading(QStringLiteral("%1 %2").arg(page).arg(SettingPageTitle(page)));
            }
            // The table's index is also the index of the value, so both must keep the same order.
            field(d.fullLabel(), SettingValueText(d, data_.settings.value(i)));
        }
        // No further setting follows to trigger the change above, so the last page is closed here.
        endOfPage(page);
    }

    // What a page shows besides its settings.
    void endOfPage(int page)
    {
        if (page == kLockPage) {
            diagram(QCoreApplication::translate("velmora::SettingsReport", "Przebieg impulsów otwierania"),
                    PulseTrain::Unlock);
            diagram(QCoreApplication::translate("velmora::SettingsReport", "Przebieg impulsów zamykania"),
                    PulseTrain::Lock);
        } else if (page == kRemotesPage) {
            records(QCoreApplication::translate("velmora::SettingsReport", "Wprogramowane piloty"), RecordKind::Remote);
            records(QCoreApplication::translate("velmora::SettingsReport", "Wprogramowane tokeny"), RecordKind::Token);
        }
    }

    // The train the unit drives, to scale; both trains share the scale of the longer.
    void diagram(const QString& caption, PulseTrain train)
    {
        const std::vector<PulseSegment> segments = PulseSegments(data_.settings, train);
        // Both lengths are worked out whichever train is drawn: with 700 ms and 1500 ms each
        // diagram gets 1500, and the shorter one fills less than half of its axis.
        const int spanMs = std::max(TrainLengthMs(PulseSegments(data_.settings, PulseTrain::Unlock)),
                                    TrainLengthMs(PulseSegments(data_.settings, PulseTrain::Lock)));
        QStringList names;
        for (const PulseSegment& s : segments)
            names << s.name;
        c_.space(2);
        // Room for the caption, the 1 mm gap and the 17 mm drawing is asked for together, so that
        // the page turns before the caption rather than after it.
        c_.keep(c_.lineHeight(body_) + c_.mm(1 + kTrainHeightMm));
        c_.text(QStringLiteral("%1 (%2)").arg(caption, names.join(QStringLiteral(", "))), body_);
        c_.space(1);
        const QFont font = c_.font(kTrainPoints);
        // The font is set before drawing because DrawPulseTrain takes its line height and layout
        // from the painter's font. The canvas calls this at once, so capturing locals by reference
        // is fine.
        c_.drawing(kTrainHeightMm, [&](QPainter& painter, const QRectF& box) {
            painter.setFont(font);
            DrawPulseTrain(painter, box, segments, spanMs);
        });
    }

    void records(const QString& caption, RecordKind kind)
    {
        c_.space(2);
        // Two lines are asked for so that a caption takes at least its first row along to a new
        // page.
        c_.keep(c_.lineHeight(bold_) * 2);
        c_.text(caption, bold_);
        // Records that are absent get a note in their place, so that they are not mistaken for an
        // empty list.
        if (!data_.records) {
            //: In place of the remotes or tokens, when they were not read from the unit.
            c_.text(QCoreApplication::translate("velmora::SettingsReport", "nieodczytane"), body_);
            return;
        }
        for (const std::string& row : data_.records->of(kind)) {
            // On the page an empty slot is its number alone, which on paper looks like a
            // line left blank by mistake.
            QString text = QString::fromStdString(row).trimmed();
            // A space inside the trimmed row means something follows the number: "05" gets the
            // suffix, "05 123" is left alone.
            if (!text.contains(QLatin1Char(' ')))
                //: After the number of an empty slot of remotes or tokens.
                text += QCoreApplication::translate("velmora::SettingsReport", " (pusty)");
            c_.row({text}, {c_.mm(4)}, body_);
        }
    }

    void history()
    {
        // History that was not read leaves out the whole part, heading included, while a history
        // that was read but is empty gets a sentence saying so.
        if (!data_.history)
            return;
        //: The heading of the report's last part; 8 is its number, after the seven pages of settings.
        heading(QCoreApplication::translate("velmora::SettingsReport", "8 Historia zdarzeń"));
        if (data_.history->empty()) {
            c_.text(QCoreApplication::translate("velmora::SettingsReport", "Brak zdarzeń w historii."), body_);
            return;
        }
        // Columns start at 0, 14 and 52 mm, which leaves 128 mm of the 180 mm for the event names,
        // the part most likely to wrap.
        const std::vector<qreal> lefts = {0, c_.mm(14), c_.mm(52)};
        // The edges are captured by value because the canvas keeps a copy of this function and
        // calls it from its own page turns.
        const auto header = [this, lefts] {
            c_.row({QCoreApplication::translate("velmora::SettingsReport", "Lp."),
                    QCoreApplication::translate("velmora::SettingsReport", "Przybliżony czas"),
                    QCoreApplication::translate("velmora::SettingsReport", "Rodzaj zdarzenia")},
                   lefts, bold_);
            c_.rule(0.2);
        };
        c_.keep(c_.lineHeight(bold_) * 3);
        header();
        // Set only after the first header is drawn. Were it set earlier, a page turn in the keep
        // above would draw the header, and the direct call would then draw it again.
        c_.setPageHeader(header);
        for (const EventRow& row : *data_.history) {
            c_.row({QString::number(row.number), QString::fromStdString(row.time), EventNamesText(row.names)},
                   lefts, body_);
        }
        // The stored function points to this layout, which is gone before the canvas is, so it
        // must not stay behind.
        c_.setPageHeader({});
    }

    void heading(const QString& text)
    {
        const QFont font = c_.font(kHeadingPoints, true);
        // The space comes before the keep, so when the page turns the heading starts at the very
        // top, without the 5 mm.
        c_.space(5);
        // A heading never ends a page: its first row goes with it.
        c_.keep(c_.lineHeight(font) + c_.mm(1.5) + c_.lineHeight(body_) * 2);
        c_.text(text, font);
        c_.rule(0.3);
        c_.space(1.5);
    }

    void field(const QString& label, const QString& value)
    {
        c_.row({label + QLatin1Char(':'), value}, {0, valueLeft_}, body_);
    }

    // Both are borrowed, so the data and the canvas must outlive the layout.
    const ReportData& data_;
    ReportCanvas& c_;
    QFont body_;
    QFont bold_;
    qreal valueLeft_ = 0;
};

}  // namespace

bool WriteSettingsReport(const ReportData& data, const QString& pdfPath, QString* error)
{
    // Checked before the file is made: a report without letters is no report.
    if (!ReportFontFound(error))
        return false;
    const QString shown = QDir::toNativeSeparators(pdfPath);
    // Data goes to a temporary file until commit. Each return before that discards it and leaves a
    // report already at this path as it was.
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QCoreApplication::translate("velmora::SettingsReport", "Nie można utworzyć pliku %1.\n%2")
                     .arg(shown, FileErrorText(file));
        return false;
    }
    QPdfWriter pdf(&file);
    // The page size, margins and resolution must be set before the first canvas is used, since
    // both passes take their measurements from this device.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    pdf.setResolution(kResolution);
    pdf.setTitle(title());
    pdf.setCreator(QStringLiteral("Velmora"));

    const QString footer = QStringLiteral("%1, %2").arg(title(), dateText(data.madeAt));
    // Measures against the real PDF device but paints nothing and starts no pages on it, so the
    // painting pass still begins on page 1.
    ReportCanvas counting(pdf, nullptr, 0, footer);
    ReportLayout(data, counting).run();

    QPainter painter;
    if (!painter.begin(&pdf)) {
        *error = QCoreApplication::translate("velmora::SettingsReport", "Błąd zapisu pliku %1.").arg(shown);
        return false;
    }
    // With three pages counted, the first footer reads "Strona 1 z 3". The total holds only while
    // both passes lay out the same data with the same fonts.
    ReportCanvas canvas(pdf, &painter, counting.pages(), footer);
    ReportLayout(data, canvas).run();
    // Ending the painter completes the PDF's contents in the file, so it has to come before the
    // commit.
    painter.end();
    // The commit also fails when an earlier write did, for example on a full disk, so errors
    // during painting come to light here.
    if (!file.commit()) {
        *error = QCoreApplication::translate("velmora::SettingsReport", "Błąd zapisu pliku %1.\n%2")
                     .arg(shown, FileErrorText(file));
        return false;
    }
    return true;
}

}  // namespace velmora
