#pragma once
// The main window's shared common dialog: one object whose settings stay
// from one use to the next (title, filter, initial folder, last file name,
// colour, font), so a use that sets nothing of a kind finds what the last
// use left. Each show goes through the platform dialog gate.

#include "platform/Dialogs.h"

#include <QString>
#include <optional>

namespace vh::editor {

// Windows file dialog flags used by the window.
constexpr quint32 OFN_OVERWRITEPROMPT = 0x2;
constexpr quint32 OFN_HIDEREADONLY = 0x4;
constexpr quint32 OFN_PATHMUSTEXIST = 0x800;
constexpr quint32 OFN_FILEMUSTEXIST = 0x1000;
constexpr quint32 OFN_EXPLORER = 0x80000;
constexpr quint32 OFN_LONGNAMES = 0x200000;
constexpr quint32 kOpenFlags = 0x281804;
constexpr quint32 kSaveFlags = 0x280806;

class CommonDialog {
public:
    QString DialogTitle;
    QString Filter;
    int FilterIndex = 1;
    QString InitDir;
    QString FileName;        // after a file dialog: the whole chosen path
    QString DefaultExt;
    quint32 Flags = 0;
    bool CancelError = false;
    quint32 Color = 0;
    platform::FontChoice Font;

    // Each returns nullopt when the dialog was cancelled.
    std::optional<QString> ShowOpen() { return showFile(false); }
    std::optional<QString> ShowSave() { return showFile(true); }
    std::optional<quint32> ShowColor();
    std::optional<platform::FontChoice> ShowFont();

    // The request a file dialog of the current settings makes.
    platform::FileRequest fileRequest(bool save) const;
    // Runs a save dialog asked for by someone else (the output commands)
    // through this dialog, so its folder and name carry on as for our own.
    std::optional<platform::FileResult> runFileRequest(const platform::FileRequest& request);

private:
    std::optional<QString> showFile(bool save);
    void remember(const QString& path);
};

} // namespace vh::editor
