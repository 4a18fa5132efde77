#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <set>

class QWidget;

namespace velmora {

struct SettingsControls;

// Which pulse-diagram picture the lock page asks for while the user points at a pulse row
// or edits a pulse. which: 1 the unlock diagram, 2 the lock diagram, 3 both.
class PulseRequests : public QObject {
    Q_OBJECT
public:
    static constexpr int kUnlock = 1;
    static constexpr int kLock = 2;
    static constexpr int kBoth = 3;
    static constexpr int kPlainPicture = 1;

    explicit PulseRequests(SettingsControls& controls, QObject* parent = nullptr);

    // A spin edit received or lost the input focus.
    void entered(int editIndex);
    void left(int editIndex);

signals:
    void requested(int number, int which);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Request {
        int number;
        int which;
    };
    std::function<Request()> rowRequest(int editIndex) const;

    SettingsControls& c_;
    std::map<const QObject*, std::function<Request()>> rows_;
    std::set<const QObject*> plainAreas_;
};

}  // namespace velmora
