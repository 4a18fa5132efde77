#pragma once

#include "remotes/remotes_view.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace velmora {

class RemotesPage;
enum class UnitOutcome;

// RemotesView on the real main window: the status line through the window's ShowStatus, the
// rows on page 7, the whole window disabled while teaching, the wait window centred on it.
class RemotesWindowView final : public RemotesView {
public:
    using ShowStatusFn = std::function<void(const QString& text, StatusTone tone)>;

    RemotesWindowView(QWidget& mainWindow, RemotesPage& page, ShowStatusFn showStatus);

    void showStatus(const QString& text, StatusTone tone) override;
    void setRecordRow(RecordKind kind, int row, const QString& text) override;
    void setMainWindowEnabled(bool enabled) override;
    std::unique_ptr<TeachingWaitWindow> createWaitWindow() override;
    void focusRemotesPage() override;

private:
    QWidget& mainWindow_;
    RemotesPage& page_;
    ShowStatusFn showStatus_;
};

// What the page's four actions run: teaching ("&A Kasowanie/Programowanie" and "&B
// Kasowanie/Programowanie") and erasing (the hidden buttons) of a kind of record.
struct RemotesOperations {
    std::function<UnitOutcome(RecordKind kind)> teach;
    std::function<UnitOutcome(RecordKind kind)> erase;
};

// Runs the page's four actions through operations.
void BindRemotesPage(RemotesPage& page, RemotesOperations operations);

}  // namespace velmora
