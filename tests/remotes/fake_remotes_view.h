/*
 * Stands in for the window that erasing and teaching talk to, and records what they do to it. The
 * view creates the wait windows and keeps a record for each, so a test can still read the record
 * after the window is gone. Window and view write to one shared log, which shows the order of
 * events across both.
 */
#pragma once

#include "remotes/remotes_view.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::testing {

// What one wait window went through; kept by the view, since the run frees the window.
struct WaitWindowRecord {
    QString caption;
    bool modalResultOk = false;
    bool shown = false;
    bool closed = false;
    bool freed = false;
    bool abort = false;  // set by a test: "P&rzerwij" pressed
    std::vector<QString> label1;
    std::vector<QString> label2;
};

class FakeWaitWindow final : public TeachingWaitWindow {
public:
    FakeWaitWindow(WaitWindowRecord& record, std::vector<std::string>& log) : r_(record), log_(log) {}
    ~FakeWaitWindow() override
    {
        r_.freed = true;
        log_.push_back("wait freed");
    }

    void setCaption(const QString& caption) override { r_.caption = caption; }
    void setModalResultOk() override
    {
        r_.modalResultOk = true;
        // Clears an earlier press, so a test that wants to abort has to set the flag after this
        // call.
        r_.abort = false;
    }
    void showWindow() override
    {
        r_.shown = true;
        log_.push_back("wait shown");
    }
    void setTexts(const QString& label1, const QString& label2) override
    {
        r_.label1.push_back(label1);
        r_.label2.push_back(label2);
    }
    bool aborted() const override { return r_.abort; }
    void closeWindow() override
    {
        r_.closed = true;
        log_.push_back("wait closed");
    }

private:
    // Both references point into the view, which must therefore outlive the windows it hands out.
    WaitWindowRecord& r_;
    std::vector<std::string>& log_;
};

// Records what erasing and teaching show, with the order of the window's changes in log.
class FakeRemotesView final : public RemotesView {
public:
    struct Status {
        QString text;
        StatusTone tone;
    };

    FakeRemotesView()
    {
        // A marker no real row uses, so a test can tell a row that was never written from one that
        // was emptied.
        for (auto& kind : rows)
            for (QString& row : kind)
                row = QStringLiteral("untouched");
    }

    void showStatus(const QString& text, StatusTone tone) override { statuses.push_back({text, tone}); }
    void setRecordRow(RecordKind kind, int row, const QString& text) override
    {
        // Rows count from 1 to 4. Anything else makes at() throw; row 0 wraps to a huge index and
        // throws as well.
        rows[kind == RecordKind::Remote ? 0 : 1].at(static_cast<std::size_t>(row - 1)) = text;
    }
    void setMainWindowEnabled(bool enabled) override
    {
        mainWindowEnabled = enabled;
        log.push_back(enabled ? "window enabled" : "window disabled");
    }
    std::unique_ptr<TeachingWaitWindow> createWaitWindow() override
    {
        // Each record has its own allocation, so the window's reference stays valid when the
        // vector grows for the next window.
        waits.push_back(std::make_unique<WaitWindowRecord>());
        log.push_back("wait created");
        return std::make_unique<FakeWaitWindow>(*waits.back(), log);
    }
    void focusRemotesPage() override { log.push_back("page 7 focused"); }

    const std::array<QString, 4>& rowsOf(RecordKind kind) const { return rows[kind == RecordKind::Remote ? 0 : 1]; }
    Status lastStatus() const { return statuses.empty() ? Status{} : statuses.back(); }

    std::array<std::array<QString, 4>, 2> rows;
    std::vector<Status> statuses;
    bool mainWindowEnabled = true;
    std::vector<std::unique_ptr<WaitWindowRecord>> waits;
    std::vector<std::string> log;
};

}  // namespace velmora::testing
