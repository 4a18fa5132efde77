#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace velmora {

// The "&Programowanie" page: the password prompt, and the eight programming pages that
// replace it once the password has been accepted.
class ProgrammingPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPageCount = 8;
    static constexpr int kHistoryPage = 7;

    explicit ProgrammingPage(QWidget* parent = nullptr);

    QLabel* prompt() const { return label2_; }
    QLineEdit* passwordEdit() const { return password_; }
    QPushButton* okButton() const { return ok_; }
    QTabWidget* pages() const { return pages_; }
    QWidget* page(int index) const;

    // The door-switch polarity group of page 6, shown for firmware that has it.
    QGroupBox* doorSwitchGroup() const { return groupBox8_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildPlaceholderPages();

    QLabel* label2_;
    QLineEdit* password_;
    QPushButton* ok_;
    QTabWidget* pages_;
    QGroupBox* groupBox8_ = nullptr;
};

}  // namespace velmora
