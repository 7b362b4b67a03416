#pragma once
// A recorder behind the dialog gate for tests: every request is recorded,
// answered from a script, and a request the script did not expect fails
// the running test. Nothing ever blocks on a window.

#include "platform/Dialogs.h"

#include <chrono>
#include <deque>
#include <string>
#include <functional>
#include <variant>
#include <vector>

namespace vh::test {

struct Recorded {
    enum class Kind { Message, File, Color, Font, Folder, Input, Form, Wait } kind;
    platform::MessageRequest message;   // Kind::Message
    platform::FileRequest file;         // Kind::File
    QString title;                      // colour, font, folder prompt, input prompt, form caption, wait text
};

class ScriptedDialogs final : public platform::Dialogs {
public:
    // Installs itself on construction and restores the previous gate on destruction.
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Script the next answers, in order of the requests.
    ScriptedDialogs& answer(platform::Answer a);                 // a message box
    ScriptedDialogs& file(const QString& path, int filterIndex = 1); // a file dialog, accepted
    ScriptedDialogs& cancelFile();
    ScriptedDialogs& color(std::optional<quint32> c);
    ScriptedDialogs& font(std::optional<platform::FontChoice> f);
    ScriptedDialogs& folder(std::optional<QString> f);
    ScriptedDialogs& input(std::optional<QString> text);
    // A form shown modally: the form is shown (not modally), `user` acts on
    // it as a user would (fills boxes, clicks its buttons), and the form's
    // result is returned. The form is hidden afterwards if still visible.
    using FormStep = std::function<void(QDialog&)>;
    ScriptedDialogs& form(FormStep user);
    // The user presses Cancel in the next wait box once `after` has passed
    // since it came up, or once `now` says true. Unscripted, a wait box
    // waits until its work is done, letting the thread's events run
    // meanwhile.
    ScriptedDialogs& cancelWaiting(std::chrono::milliseconds after);
    ScriptedDialogs& cancelWaitingWhen(std::function<bool()> now);

    // Every request made so far.
    const std::vector<Recorded>& requests() const { return requests_; }
    std::vector<platform::MessageRequest> messages() const;
    // The last message box's text, or "" when none was shown.
    QString lastMessage() const;
    // Fails the test when scripted answers were left unused.
    void expectAllUsed() const;
    void clear();

    platform::Answer message(const platform::MessageRequest& request) override;
    std::optional<platform::FileResult> chooseFile(const platform::FileRequest& request) override;
    std::optional<quint32> chooseColor(quint32 initial, const QString& title) override;
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& initial,
                                                   const QString& title) override;
    std::optional<QString> chooseFolder(const QString& prompt) override;
    std::optional<QString> inputText(const QString& prompt, const QString& title,
                                     const QString& defaultText) override;
    int showModal(QDialog& form) override;
    std::unique_ptr<platform::Waiting> showWaiting(const platform::WaitRequest& request) override;

private:
    struct CancelStep {
        std::function<bool()> now;
    };
    using Step = std::variant<platform::Answer, std::optional<platform::FileResult>, std::optional<quint32>,
                              std::optional<platform::FontChoice>, std::pair<int, std::optional<QString>>, FormStep,
                              CancelStep>;
    template <class T> bool next(const std::string& what, T& out);

    std::deque<Step> script_;
    std::vector<Recorded> requests_;
    platform::Dialogs* previous_ = nullptr;
};

} // namespace vh::test
