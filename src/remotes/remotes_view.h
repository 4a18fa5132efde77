#pragma once

#include "remotes/remote_records.h"

#include "guards/status_tone.h"

#include <QString>

#include <memory>

namespace velmora {

// The small stay-on-top window a teaching run shows while it waits for transmitters. It has
// no modal loop of its own: the run watches whether it was told to stop.
class TeachingWaitWindow {
public:
    virtual ~TeachingWaitWindow() = default;

    virtual void setCaption(const QString& caption) = 0;
    // Forgets an earlier abort.
    virtual void setModalResultOk() = 0;
    // Shows the window without a modal loop, over and centred on the main window.
    virtual void showWindow() = 0;
    // Label1 (two lines) and Label2 (one line).
    virtual void setTexts(const QString& label1, const QString& label2) = 0;
    // "P&rzerwij" was pressed or the window was closed.
    virtual bool aborted() const = 0;
    virtual void closeWindow() = 0;
};

// What erasing and teaching remotes and tokens ask of the main window.
class RemotesView {
public:
    virtual ~RemotesView() = default;

    virtual void showStatus(const QString& text, StatusTone tone) = 0;
    // Row 1..4 of a kind on page 7 (Label34..Label37, Label39..Label42).
    virtual void setRecordRow(RecordKind kind, int row, const QString& text) = 0;
    // The whole main window, for the length of a teaching run.
    virtual void setMainWindowEnabled(bool enabled) = 0;
    // A new wait window, owned by the caller; not shown yet.
    virtual std::unique_ptr<TeachingWaitWindow> createWaitWindow() = 0;
    // After a run: the main window to the front, the focus on page 7.
    virtual void focusRemotesPage() = 0;
};

}  // namespace velmora
