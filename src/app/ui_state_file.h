#pragma once

#include <QPoint>
#include <QString>

#include <optional>

namespace velmora {

// What "Velmora.ini" holds; a key that is missing (or not a number, for TOP and LEFT) is empty.
// A PATH key that is present with nothing after '=' is an empty text, not a missing key.
struct UiState {
    std::optional<QString> savePath;
    std::optional<QString> openPath;
    std::optional<int> top;
    std::optional<int> left;
};

// Larger than any UI-state file that was ever written or edited by hand.
inline constexpr qint64 kMaxUiStateFileSize = 1 << 20;

// Reads the file as UTF-8; a missing or unreadable file gives an empty state, and so does
// anything that is not a regular file or is larger than kMaxUiStateFileSize. As in any INI
// file, section and key names are matched without regard to case, blanks around names and
// values are dropped, lines starting with ';' are comments, and of a key given twice the
// first counts.
UiState ReadUiStateFile(const QString& path);

// Writes the four keys in the order SAVEDIALOG, OPENDIALOG1, FORM1 (TOP before LEFT), followed
// by every other section and key the file held (the archive's settings, say), as they were. The file
// is replaced only once it is completely written, so a failed write leaves the old one; only
// where the folder takes no new file but the file is writable is it rewritten in place. A
// path with a line break cannot be stored: nothing is written and false returned. *error is
// for the user.
bool WriteUiStateFile(const QString& path, const QString& savePath, const QString& openPath, int top, int left,
                      QString* error);

// The position of another window of the program (its frame's corner), kept in a section of its
// own (TOP and LEFT, as FORM1 keeps the main window's); nothing when either key is missing or not
// a number. Writing keeps every other section and key of the file, as WriteUiStateFile does,
// and replaces the file only once it is completely written.
std::optional<QPoint> ReadWindowPosition(const QString& path, const QString& section);
bool WriteWindowPosition(const QString& path, const QString& section, QPoint corner, QString* error);

}  // namespace velmora
