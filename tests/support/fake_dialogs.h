#pragma once

#include "platform/dialogs.h"
#include "support/qt_print.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <ostream>
#include <functional>
#include <vector>

namespace velmora::testing {

// Records every box instead of showing it, and answers file dialogs from a queue.
class FakeDialogs final : public Dialogs {
public:
    struct Shown {
        Icon icon;
        QString title;
        QString text;
    };

    void message(Icon icon, const QString& title, const QString& text) override
    {
        shown.push_back({icon, title, text});
        if (onMessage)
            onMessage(shown.back());
    }
    QString openFileName(const FileDialogRequest& request) override
    {
        openRequests.push_back(request);
        return next(openAnswers);
    }
    QString saveFileName(const FileDialogRequest& request) override
    {
        saveRequests.push_back(request);
        return next(saveAnswers);
    }
    void beep() override { ++beeps; }
    // Recorded in asked; answered by the answer text queued in askAnswers, or by the last
    // answer (the one that changes nothing) when none is queued.
    int ask(Icon icon, const QString& title, const QString& text, const QStringList& answers) override
    {
        asked.push_back({icon, title, text, answers, {}});
        if (onAsk)
            onAsk(asked.back());
        if (askAnswers.empty())
            return static_cast<int>(answers.size()) - 1;
        const QString answer = askAnswers.front();
        askAnswers.pop_front();
        const auto index = answers.indexOf(answer);
        asked.back().answered = index < 0 ? QStringLiteral("(no such answer: %1)").arg(answer) : answer;
        return static_cast<int>(index < 0 ? answers.size() - 1 : index);
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Shown& s : shown)
            out << s.text;
        return out;
    }

    struct Asked {
        Icon icon;
        QString title;
        QString text;
        QStringList answers;
        QString answered;  // the queued answer taken, empty when none was queued
    };

    std::vector<Shown> shown;
    std::vector<Asked> asked;
    std::deque<QString> askAnswers;
    std::function<void(const Asked&)> onAsk;  // runs while the question would be open
    std::function<void(const Shown&)> onMessage;  // runs while the box would be open
    std::deque<QString> openAnswers, saveAnswers;  // empty string = cancel
    std::vector<FileDialogRequest> openRequests, saveRequests;
    int beeps = 0;

private:
    static QString next(std::deque<QString>& answers)
    {
        if (answers.empty())
            return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

}  // namespace velmora::testing
