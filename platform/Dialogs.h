#pragma once
// The one gate through which every modal interaction passes: message boxes,
// file, colour, font and folder dialogs, and the one-line input prompt.
// The program installs real Qt dialogs; tests install a scripted recorder.
// This header needs QtCore only, so GUI-free code can ask questions too.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

class QDialog;

namespace vh::platform {

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

struct MessageRequest {
    QString text;
    QString caption;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    // Default button 1, 2 or 3 counted from the left, as the caller asks.
    int defaultButton = 1;
};

// A file dialog request. `filter` uses the pipe form "Description|*.ext|..."
// and is turned into the toolkit's own form by the implementation.
struct FileRequest {
    bool save = false;
    QString title;
    QString filter;
    int filterIndex = 1;       // 1-based, as the filter pairs are counted
    QString initialDir;        // empty: keep the dialog's last folder
    QString fileName;          // preset name or path
    QString defaultExt;        // without the dot
    bool fileMustExist = false;
    bool pathMustExist = false;
    bool overwritePrompt = false;
};

struct FileResult {
    QString path;              // the whole chosen path
    int filterIndex = 1;
};

// A font choice as the set stores it; colour is &H00BBGGRR.
struct FontChoice {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    quint32 color = 0;
    // The installed face the card draws this font in, which the dialog's
    // lists open on; empty: the face the toolkit draws `name` in.
    QString face = {};
};

// A box that tells the user the window waits for work done elsewhere.
struct WaitRequest {
    QString text;
    QString caption;
};

// The box of one wait; it goes away with this object.
class Waiting {
public:
    virtual ~Waiting() = default;
    // Keeps the window answering (repaints, the box's Cancel) until
    // `finished`, asked on the window's thread every few tens of
    // milliseconds, says true: Answer::Ok. Answer::Cancel once the user
    // has cancelled, and from then on at once.
    virtual Answer until(const std::function<bool()>& finished) = 0;
};

// A wait that shows nothing and offers no Cancel: queued events run while
// it asks `finished`. For gates without windows.
class QuietWaiting final : public Waiting {
public:
    Answer until(const std::function<bool()>& finished) override;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer message(const MessageRequest& request) = 0;
    // nullopt: cancelled
    virtual std::optional<FileResult> chooseFile(const FileRequest& request) = 0;
    virtual std::optional<quint32> chooseColor(quint32 initial, const QString& title) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial, const QString& title) = 0;
    // The chosen folder with a trailing separator; nullopt when cancelled.
    virtual std::optional<QString> chooseFolder(const QString& prompt) = 0;
    virtual std::optional<QString> inputText(const QString& prompt, const QString& title,
                                             const QString& defaultText) = 0;
    // Shows one of the program's own forms modally and returns its result
    // (QDialog::Accepted or Rejected). Only GUI code calls this.
    virtual int showModal(QDialog& form) = 0;
    // Puts up a box with a Cancel button while the window waits for work
    // done elsewhere, modal to the window, so nothing else can be started
    // meanwhile.
    virtual std::unique_ptr<Waiting> showWaiting(const WaitRequest& request) = 0;
};

// The process-wide gate. Never null: before install() it is a gate that
// answers every question with its default and shows nothing.
Dialogs& dialogs();
// Installs `d` (not owned) and returns the previous one; nullptr restores the silent gate.
Dialogs* installDialogs(Dialogs* d);

// Shorthand for the common case.
Answer messageBox(const QString& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
                  const QString& caption = QString(), int defaultButton = 1);

} // namespace vh::platform
