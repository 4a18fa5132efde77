#include "monitor/silence_notice.h"

#include "monitor/monitoring_page.h"

#include <QLabel>

namespace velmora {

namespace {

const char* const kSource =
    QT_TRANSLATE_NOOP("velmora::SilenceNotice", "Centrala nie przysyła stanu - lampki pokazują ostatni odebrany stan");

}  // namespace

const QString SilenceNotice::kText = QString::fromUtf8(kSource);

QString SilenceNotice::text()
{
    return tr(kSource);
}

SilenceNotice::SilenceNotice(MonitoringPage& page, QLabel& statusLine, ShowStatus show,
                             std::function<bool()> watching, QObject* parent)
    : QObject(parent), statusLine_(statusLine), show_(std::move(show)), watching_(std::move(watching))
{
    connect(&page, &MonitoringPage::reportsMissing, this, &SilenceNotice::onReportsMissing);
    connect(&page, &MonitoringPage::reportsResumed, this, &SilenceNotice::onReportsResumed);
}

QColor SilenceNotice::lineColour() const
{
    return statusLine_.palette().color(QPalette::WindowText);
}

void SilenceNotice::onReportsMissing()
{
    // Once a silence: what an operation says meanwhile (its failure, most likely) stays.
    if (announced_ || !watching_())
        return;
    announced_ = true;
    savedText_ = statusLine_.text();
    savedColour_ = lineColour();
    shownText_ = text();
    show_(shownText_, Qt::red);
}

void SilenceNotice::onReportsResumed()
{
    announced_ = false;
    if (!shownText_.isEmpty() && statusLine_.text() == shownText_)
        show_(savedText_, savedColour_);
}

}  // namespace velmora
