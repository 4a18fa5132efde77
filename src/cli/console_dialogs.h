#pragma once

#include "platform/dialogs.h"
#include "guards/unit_guard.h"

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

    // The command line's way of showing a refusal: its box as a warning line on stderr, or its
    // status line where it has no box (the status line would only repeat the box).
    void refusal(const Refusal& refusal);

private:
    QTextStream& err_;
};

}  // namespace velmora::cli
