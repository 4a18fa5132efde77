#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace velmora {

// The pictures of the main window, drawn rather than shipped as files.
QPixmap LogoPixmap(QSize size);

enum class ToolIconKind { Open, Save, Report, Password, Exit, Archive };
QIcon ToolIcon(ToolIconKind kind);

}  // namespace velmora
