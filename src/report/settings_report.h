#pragma once

#include "report/report_data.h"

#include <QString>

namespace velmora {

// Writes the report as an A4 PDF in Polish, for the car owner and the workshop: the unit and
// the date, every setting page by page as the pages show it, the two pulse trains, the taught
// remotes and tokens and, when read, the event history. Black on white throughout, so that
// it reads the same when printed without colour. Needs a QGuiApplication (fonts).
// On failure returns false with *error for the user; so too, before any file is made, when no
// font with the Polish letters is found (see ReportFontFound).
bool WriteSettingsReport(const ReportData& data, const QString& pdfPath, QString* error);

}  // namespace velmora
