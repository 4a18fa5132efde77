#include "remotes/teaching_wait_window.h"

#include "remotes/remotes_texts.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

namespace velmora {

TProgramowaniePilotToken::TProgramowaniePilotToken(QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint
                           | Qt::MSWindowsFixedSizeDialogHint),
      mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("ProgramowaniePilotToken"));
    setWindowTitle(remotes_texts::WaitWindowCaption());
    if (mainWindow)
        setFont(mainWindow->font());

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignCenter);
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setAlignment(Qt::AlignCenter);
    bitBtn1_ = new QPushButton(remotes_texts::AbortButton(), this);
    bitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    connect(bitBtn1_, &QPushButton::clicked, this, &TProgramowaniePilotToken::bitBtn1Click);

    // Designed for an 8-point font; a larger one widens the window to its longest line.
    const QFontMetrics fm(font());
    const int line = fm.height();
    int longest = 0;
    for (const QString& text :
         {remotes_texts::TeachRemotesPrompt(), remotes_texts::TeachTokensPrompt(), remotes_texts::TokensWindowCount(),
          remotes_texts::RemotesWindowCount(), remotes_texts::TeachRemotesCaption(), remotes_texts::SecondsLeftText(10),
          remotes_texts::SecondsLeftText(4)})
        longest = std::max(longest, fm.horizontalAdvance(text.contains(QLatin1String("%1")) ? text.arg(10) : text));
    const int width = std::max(kClientWidth, longest + 24);
    const int label1Height = std::max(kLabel1Height, 2 * line + 8);
    const int buttonHeight = std::max(25, line + 10);
    const int buttonWidth = std::max(90, fm.horizontalAdvance(bitBtn1_->text()) + 32);
    label1_->setGeometry(0, 8, width, label1Height);
    label2_->setGeometry(0, 8 + label1Height + 4, width, line + 2);
    const int buttonTop = label2_->geometry().bottom() + 12;
    bitBtn1_->setGeometry((width - buttonWidth) / 2, buttonTop, buttonWidth, buttonHeight);
    setFixedSize(width, std::max(kClientHeight, buttonTop + buttonHeight + 12));
}

void TProgramowaniePilotToken::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void TProgramowaniePilotToken::showWindow()
{
    if (mainWindow_) {
        QWidget* main = mainWindow_->window();
        const QRect frame = main->frameGeometry();
        move(frame.center() - QPoint(width() / 2, height() / 2));
        // The native window must exist before show(), or windowHandle() would be null and no
        // transient parent could be set.
        create();
        if (main->windowHandle() && windowHandle())
            windowHandle()->setTransientParent(main->windowHandle());
    }
    show();
    raise();
}

void TProgramowaniePilotToken::setTexts(const QString& label1, const QString& label2)
{
    label1_->setText(label1);
    label2_->setText(label2);
}

void TProgramowaniePilotToken::bitBtn1Click()
{
    modalResult_ = ModalResult::Abort;
}

void TProgramowaniePilotToken::closeEvent(QCloseEvent* event)
{
    // closeWindow() also arrives here through close(), so an Ok result has to be read before the
    // window is closed.
    modalResult_ = ModalResult::Abort;
    event->accept();
}

}  // namespace velmora
