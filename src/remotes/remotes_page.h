#pragma once

#include <QWidget>

namespace velmora {

// Programming page 7: the taught remotes and tokens, the remote scenario, teaching.
class RemotesPage : public QWidget {
    Q_OBJECT
public:
    explicit RemotesPage(QWidget* parent = nullptr);
};

}  // namespace velmora
