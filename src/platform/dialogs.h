#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace velmora {

struct FileDialogRequest {
    QString title;
    QString filter;       // "Description|*.ext|Description|*.*" pairs
    QString directory;    // initial folder
    QString fileName;     // proposed name
    QString defaultSuffix;
    bool confirmOverwrite = false;
};

// Everything that stops the program to ask or tell the user goes through here, so tests
// can record what was shown and answer it.
class Dialogs {
public:
    enum class Icon { Error, Warning, Information };

    virtual ~Dialogs() = default;

    // A modal box with one OK button. Texts use '\n' for line breaks.
    virtual void message(Icon icon, const QString& title, const QString& text) = 0;
    // Returns the chosen file, or an empty string when the user cancelled.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    virtual QString saveFileName(const FileDialogRequest& request) = 0;
    virtual void beep() = 0;
    // A modal question with one button per answer; returns the index of the answer chosen.
    // The last answer is the safe one, which loses nothing: Enter, Escape and the close box
    // give it, and so does a face of the program that cannot ask (the command line).
    virtual int ask(Icon icon, const QString& title, const QString& text, const QStringList& answers)
    {
        (void)icon;
        (void)title;
        (void)text;
        return static_cast<int>(answers.size()) - 1;
    }
};

// QMessageBox, QFileDialog and QApplication::beep, parented to a window.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(Icon icon, const QString& title, const QString& text) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    void beep() override;
    int ask(Icon icon, const QString& title, const QString& text, const QStringList& answers) override;

private:
    QWidget* parent_;
};

// Error boxes and warning boxes carry fixed titles throughout the application. They are made
// before any translation is installed, so the box on the screen translates them when shown.
inline const QString kErrorTitle = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::Dialogs", "Błąd"));
inline const QString kWarningTitle = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::Dialogs", "Ostrzeżenie"));

}  // namespace velmora
