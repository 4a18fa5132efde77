#pragma once

#include "platform/dialogs.h"

#include <QStringList>
#include <QTextStream>

namespace velmora::cli {

// The window's boxes as lines on the terminal: "title: text". Nothing is asked: file dialogs
// are never opened from the command line.
class ConsoleDialogs final : public Dialogs {
public:
    explicit ConsoleDialogs(QTextStream& err) : err_(err) {}

    void message(Icon icon, const QString& title, const QString& text) override;
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
    void beep() override {}

    // Every box shown so far, for the caller to tell apart what went wrong.
    const QStringList& shown() const { return shown_; }

private:
    QTextStream& err_;
    QStringList shown_;
};

}  // namespace velmora::cli
