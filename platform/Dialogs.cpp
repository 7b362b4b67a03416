/*
 * Holds one process-wide Dialogs pointer that starts at a silent implementation, which answers
 * every request without asking anyone. installDialogs swaps that pointer, and dialogs() and
 * messageBox go through it. QuietWaiting polls a condition and pumps the event loop when an
 * application exists.
 */
#include "Dialogs.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace vh::platform {
namespace {

// Used when nothing is installed (a command-line tool, a benchmark): never blocks.
class SilentDialogs final : public Dialogs {
public:
    Answer message(const MessageRequest& r) override
    {
        switch (r.buttons) {
        case Buttons::YesNo:
        // A defaultButton of 2 picks the second choice, No or Cancel; any other value picks the
        // first.
        case Buttons::YesNoCancel: return r.defaultButton == 2 ? Answer::No : Answer::Yes;
        case Buttons::OkCancel: return r.defaultButton == 2 ? Answer::Cancel : Answer::Ok;
        // These give the cancelling choice whatever defaultButton is.
        case Buttons::RetryCancel: return Answer::Cancel;
        case Buttons::AbortRetryIgnore: return Answer::Abort;
        case Buttons::Ok: break;
        }
        return Answer::Ok;
    }
    std::optional<FileResult> chooseFile(const FileRequest&) override { return std::nullopt; }
    std::optional<quint32> chooseColor(quint32, const QString&) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice&, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const QString&) override { return std::nullopt; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    int showModal(QDialog&) override { return 0; }
    std::unique_ptr<Waiting> showWaiting(const WaitRequest&) override { return std::make_unique<QuietWaiting>(); }
};

SilentDialogs silent;
Dialogs* current = &silent;

} // namespace

Answer QuietWaiting::until(const std::function<bool()>& finished)
{
    while (!finished()) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        // The 10 ms sleep keeps the poll from spinning the CPU between checks.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Answer::Ok;
}

Dialogs& dialogs() { return *current; }

Dialogs* installDialogs(Dialogs* d)
{
    // Returns null rather than the silent instance, so passing the result back restores the silent
    // default.
    Dialogs* previous = current == &silent ? nullptr : current;
    // Null installs the silent dialogs again.
    current = d ? d : &silent;
    return previous;
}

Answer messageBox(const QString& text, Icon icon, Buttons buttons, const QString& caption, int defaultButton)
{
    return dialogs().message(MessageRequest{text, caption, icon, buttons, defaultButton});
}

} // namespace vh::platform
