/*
 * Shows modal boxes and file choosers with Qt widgets, each living on the stack for one call and
 * parented to the current parent_. Small helpers turn the toolkit-neutral request, icon and title
 * into Qt's terms first. Opening and saving share runFileDialog and differ only in the accept mode
 * they pass.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace velmora {

namespace {

// "Text|*.a|Other|*.*" -> "Text (*.a);;Other (*.*)"
QString qtFilter(const QString& filter)
{
    // Pieces are taken in twos, so a last one without a partner is dropped: "Text|*.a|Other" gives
    // only "Text (*.a)".
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return out.join(QStringLiteral(";;"));
}

QString runFileDialog(QWidget* parent, const FileDialogRequest& r, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, r.title, r.directory, qtFilter(r.filter));
    dialog.setAcceptMode(mode);
    // Saving must accept a name that does not exist yet, while opening insists on an existing
    // file.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!r.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(r.defaultSuffix);
    // The option is a negative one, hence the inversion: a request that leaves confirmOverwrite
    // false gets no overwrite question from the dialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
    if (!r.fileName.isEmpty())
        dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QMessageBox::Icon qtIcon(Dialogs::Icon icon)
{
    return icon == Dialogs::Icon::Error     ? QMessageBox::Critical
           : icon == Dialogs::Icon::Warning ? QMessageBox::Warning
                                            : QMessageBox::Information;
}

// The fixed titles stay Polish in the program (a recorded box is compared with them) and are put
// in the chosen language only here; every other title comes translated already.
QString shownTitle(const QString& title)
{
    // The comparison is by text, so a title passed in already translated falls through and is
    // shown as given.
    if (title == kErrorTitle || title == kWarningTitle)
        return QCoreApplication::translate("velmora::Dialogs", title.toUtf8().constData());
    return title;
}

}  // namespace

void QtDialogs::message(Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(qtIcon(icon), shownTitle(title), text, QMessageBox::Ok, parent_);
    // Texts name devices and files by their own strings; markup in them is not obeyed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QtDialogs::openFileName(const FileDialogRequest& request)
{
    return runFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFileName(const FileDialogRequest& request)
{
    return runFileDialog(parent_, request, QFileDialog::AcceptSave);
}

int QtDialogs::ask(Icon icon, const QString& title, const QString& text, const QStringList& answers)
{
    QMessageBox box(qtIcon(icon), shownTitle(title), text, QMessageBox::NoButton, parent_);
    box.setTextFormat(Qt::PlainText);
    // Kept in the order of answers, because the box may lay its buttons out differently by role
    // and platform; the index returned comes from this list.
    QList<QAbstractButton*> buttons;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const bool last = i + 1 == answers.size();
        buttons << box.addButton(answers[i], last ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    }
    // constLast() needs a non-empty list, so a question without answers skips this.
    if (!buttons.isEmpty()) {
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.constLast()));
        box.setEscapeButton(buttons.constLast());
    }
    box.exec();
    // A button not in the list gives -1, which becomes the last answer: with three answers the
    // result is 2. With no answers it is -1, the same as Dialogs::ask gives.
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return static_cast<int>(chosen < 0 ? answers.size() - 1 : chosen);
}

void QtDialogs::beep()
{
    QApplication::beep();
}

}  // namespace velmora
