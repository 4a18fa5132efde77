#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

class QLabel;

namespace velmora {

class MonitoringPage;

// Says in the status line, once a silence, that the lamps no longer follow the unit, while
// the fitter watches them and no report comes; when reports come again a line that still says
// so shows what it showed before.
class SilenceNotice : public QObject {
    Q_OBJECT
public:
    using ShowStatus = std::function<void(const QString& text, const QColor& colour)>;

    // The notice as written (Polish), and as the window shows it, in its language.
    static const QString kText;
    static QString text();

    // watching: the monitoring page is in front and a unit is connected, so reports are due.
    SilenceNotice(MonitoringPage& page, QLabel& statusLine, ShowStatus show, std::function<bool()> watching,
                  QObject* parent = nullptr);

private:
    void onReportsMissing();
    void onReportsResumed();
    QColor lineColour() const;

    QLabel& statusLine_;
    ShowStatus show_;
    std::function<bool()> watching_;
    QString shownText_;
    QString savedText_;
    QColor savedColour_;
    bool announced_ = false;
};

}  // namespace velmora
