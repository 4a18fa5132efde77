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

    // The prompt, and the eight tabs with empty pages: the tab row has its width before the
    // pages are built.
    explicit ProgrammingPage(QWidget* parent = nullptr);

    // Takes over the eight page widgets, in tab order, in place of the empty ones; the tabs
    // keep their texts and the current one.
    void setPages(const std::array<QWidget*, kPageCount>& pages);

    QLabel* prompt() const { return label2_; }
    QLineEdit* passwordEdit() const { return password_; }
    QPushButton* okButton() const { return ok_; }
    QTabWidget* pages() const;
    // The same, with its tab bar that shows how many settings of a page a write will change.
    BadgeTabWidget* badgePages() const { return pages_; }
    QWidget* page(int index) const;

    // The programming pages in place of the prompt, or the prompt back.
    void showPages(bool shown);
    // For a unit whose settings cannot be shown, the note that says so stands where the pages
    // would; an empty note shows the pages again.
    void setSettingsUnknown(const QString& note);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label2_;
    QLineEdit* password_;
    QPushButton* ok_;
    BadgeTabWidget* pages_;
    QLabel* unknown_;
    bool pagesShown_ = false;
};

}  // namespace velmora
