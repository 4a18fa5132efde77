#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace velmora {

class BadgeTabWidget;

// The "&Programowanie" page: the password prompt, and the eight programming pages that
// replace it once the password has been accepted.
class ProgrammingPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPageCount = 8;
    static constexpr int kHistoryPage = 7;

    // Takes over the eight page widgets, in tab order.
    explicit ProgrammingPage(const std::array<QWidget*, kPageCount>& pages, QWidget* parent = nullptr);

    QLabel* prompt() const { return label2_; }
    QLineEdit* passwordEdit() const { return password_; }
    QPushButton* okButton() const { return ok_; }
    QTabWidget* pages() const;
    // The same, with its tab bar that shows how many settings of a page a write will change.
    BadgeTabWidget* badgePages() const { return pages_; }
    QWidget* page(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label2_;
    QLineEdit* password_;
    QPushButton* ok_;
    BadgeTabWidget* pages_;
};

}  // namespace velmora
