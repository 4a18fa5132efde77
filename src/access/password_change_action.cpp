#include "access/password_change_action.h"

#include "access/password_change.h"
#include "access/ustawienia_box.h"
#include "platform/dialogs.h"

#include <memory>

namespace velmora {

bool ChangeProgrammerPassword(QWidget* parent, QByteArray& storedPassword, Dialogs& dialogs,
                              const RunModal& runModal)
{
    // The dialog stays on top of other windows, so a box it raises must belong to it: one owned
    // by the main window could open hidden behind the dialog that waits for it.
    std::unique_ptr<QtDialogs> ownBoxes;
    Dialogs* boxes = &dialogs;
    if (dynamic_cast<QtDialogs*>(&dialogs)) {
        ownBoxes = std::make_unique<QtDialogs>();
        boxes = ownBoxes.get();
    }

    TUstawieniaBox box(storedPassword, *boxes, parent);
    if (ownBoxes)
        ownBoxes->setParent(&box);
    const int result = runModal ? runModal(box) : box.exec();
    return ApplyPasswordChange(result == QDialog::Accepted, box.newPassword(), storedPassword, dialogs);
}

}  // namespace velmora
