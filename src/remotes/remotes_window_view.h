#pragma once

#include "remotes/remotes_view.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace velmora {

class RemotesActions;
class RemotesPage;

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

// Runs the page's four actions through actions.
void BindRemotesPage(RemotesPage& page, RemotesActions& actions);

}  // namespace velmora
