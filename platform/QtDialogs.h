#pragma once
// Real dialogs behind the platform gate, for the program itself.

#include "Dialogs.h"

#include <memory>

class QMessageBox;
class QWidget;

namespace vh::platform {

class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    Answer message(const MessageRequest& request) override;
    std::optional<FileResult> chooseFile(const FileRequest& request) override;
    std::optional<quint32> chooseColor(quint32 initial, const QString& title) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial, const QString& title) override;
    std::optional<QString> chooseFolder(const QString& prompt) override;
    std::optional<QString> inputText(const QString& prompt, const QString& title,
                                     const QString& defaultText) override;
    int showModal(QDialog& form) override;
    std::unique_ptr<Waiting> showWaiting(const WaitRequest& request) override;

    // "Pictures|*.bmp;*.jpg|All files(*.*)|*.*" -> Qt's "Pictures (*.bmp *.jpg);;All files(*.*) (*)"
    static QString toQtFilter(const QString& pipeFilter);
    // A message box as `message` shows it: text, title, icon and buttons.
    static void prepareMessageBox(QMessageBox& box, const MessageRequest& request);
    // The folder a file dialog opens in.
    static QString startFolder(const FileRequest& request, const QString& lastDir);
    // The window title that shows `caption` as given, an empty one included.
    static QString windowTitleFor(const QString& caption);
    // The font-and-colour dialog that chooseFont shows.
    static std::unique_ptr<QDialog> makeFontDialog(const FontChoice& initial, const QString& title, QWidget* parent);
    // What a dialog made by makeFontDialog holds.
    static FontChoice fontDialogChoice(const QDialog& dialog);

private:
    QWidget* parent_;
    QString lastDir_;
};

} // namespace vh::platform
