#pragma once

#include "settings/settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora::cli {

// The settings an edit of a file ends with, or why it is refused (and the exit code).
struct FileEdit {
    std::optional<Settings> after;
    QString error;
    int exitCode = 0;
};

// set: ID=VALUE pairs as a user edits on the pages (ApplyEdits): a value the pages' rules do
// not allow beside the others is refused, naming the rule.
FileEdit EditedBySet(const Settings& before, const QStringList& pairs);

// apply: a JSON object as show --json prints it, any subset of its members. The members that
// differ are edited as set edits them; where the pages' rules would not end with the values
// given, a whole document (every setting) is taken as it is when the pages can show it (as
// stored settings are shown when a file is opened), and anything else is refused as set
// refuses it.
FileEdit AppliedFromJson(const Settings& before, const QByteArray& json);

}  // namespace velmora::cli
