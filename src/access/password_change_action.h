#pragma once

#include <QByteArray>

#include <functional>

class QWidget;

namespace velmora {

class Dialogs;
class TUstawieniaBox;

// Shows the dialog modally and returns its result (QDialog::Accepted or Rejected). The
// default runs exec(); tests open the dialog, drive it and return result().
using RunModal = std::function<int(TUstawieniaBox&)>;

// The "Ustawienia" action: a new password-change dialog each time, shown modally, freed
// afterwards; an accepted new password replaces storedPassword at once (the file gets it at
// shutdown). Works with or without a unit. Returns whether storedPassword changed.
bool ChangeProgrammerPassword(QWidget* parent, QByteArray& storedPassword, Dialogs& dialogs,
                              const RunModal& runModal = {});

}  // namespace velmora
