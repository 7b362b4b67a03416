/*
 * Stands in for the dialog gate in tests by answering each request from a queue of scripted steps.
 * Every request method first records a Recorded entry, then takes the front step through next(),
 * which checks that the step is of the kind that request expects. A request with nothing scripted,
 * or with a step of another kind, fails the running test and gets a default answer. Folder and
 * input steps share one variant alternative, told apart by a tag. Wait boxes take a step only when
 * a cancel step is at the front; otherwise they run until their work is finished.
 */
#include "ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace vh::test {

using namespace vh::platform;

namespace {
// Folder and input steps share the type pair<int, optional<QString>>, so this first member records
// which builder made the step.
constexpr int kFolder = 0;
constexpr int kInput = 1;

// A wait box the script answers: it lets the thread's events run, and the
// user presses Cancel when the script says, if at all.
class ScriptedWaiting final : public Waiting {
public:
    explicit ScriptedWaiting(std::function<bool()> cancelNow) : cancelNow_(std::move(cancelNow)) {}
    // The cancel flag is checked before finished(), so a cancel set in one pass wins on the next
    // pass even if the work finished meanwhile. Once set, the flag stays set, and later calls
    // return Cancel at once.
    Answer until(const std::function<bool()>& finished) override
    {
        for (;;) {
            if (cancelled_)
                return Answer::Cancel;
            if (finished())
                return Answer::Ok;
            if (cancelNow_ && cancelNow_())
                cancelled_ = true;
            // Running this thread's queued events lets work that reports back through events make
            // progress; the 5 ms sleep keeps the loop from spinning.
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

private:
    std::function<bool()> cancelNow_;
    bool cancelled_ = false;
};
} // namespace

// Keeps whatever installDialogs returns and hands it back to installDialogs on destruction.
ScriptedDialogs::ScriptedDialogs() { previous_ = installDialogs(this); }
ScriptedDialogs::~ScriptedDialogs() { installDialogs(previous_); }

ScriptedDialogs& ScriptedDialogs::answer(Answer a) { script_.emplace_back(a); return *this; }
ScriptedDialogs& ScriptedDialogs::file(const QString& path, int filterIndex)
{
    // Wrapped in an optional so that an accepted file shares one alternative with cancelFile's
    // empty optional.
    script_.emplace_back(std::optional<FileResult>(FileResult{path, filterIndex}));
    return *this;
}
ScriptedDialogs& ScriptedDialogs::cancelFile() { script_.emplace_back(std::optional<FileResult>()); return *this; }
ScriptedDialogs& ScriptedDialogs::color(std::optional<quint32> c) { script_.emplace_back(c); return *this; }
ScriptedDialogs& ScriptedDialogs::font(std::optional<FontChoice> f) { script_.emplace_back(f); return *this; }
ScriptedDialogs& ScriptedDialogs::folder(std::optional<QString> f)
{
    script_.emplace_back(std::pair<int, std::optional<QString>>(kFolder, f));
    return *this;
}
ScriptedDialogs& ScriptedDialogs::input(std::optional<QString> t)
{
    script_.emplace_back(std::pair<int, std::optional<QString>>(kInput, t));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::form(FormStep user) { script_.emplace_back(std::move(user)); return *this; }
ScriptedDialogs& ScriptedDialogs::cancelWaiting(std::chrono::milliseconds after)
{
    // The time counts from the box's coming up, not from the script.
    auto at = std::make_shared<std::optional<std::chrono::steady_clock::time_point>>();
    // The deadline is fixed on the predicate's first call, that is, on the wait box's first poll.
    // The shared pointer keeps one deadline across copies of the lambda. Example: with after = 200
    // ms and a first poll at t, the first poll at or after t + 200 ms cancels.
    return cancelWaitingWhen([at, after] {
        const auto now = std::chrono::steady_clock::now();
        if (!*at)
            *at = now + after;
        return now >= **at;
    });
}

ScriptedDialogs& ScriptedDialogs::cancelWaitingWhen(std::function<bool()> now)
{
    script_.emplace_back(CancelStep{std::move(now)});
    return *this;
}

std::vector<MessageRequest> ScriptedDialogs::messages() const
{
    std::vector<MessageRequest> out;
    for (const auto& r : requests_)
        if (r.kind == Recorded::Kind::Message)
            out.push_back(r.message);
    return out;
}

QString ScriptedDialogs::lastMessage() const
{
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
        if (it->kind == Recorded::Kind::Message)
            return it->message.text;
    return {};
}

void ScriptedDialogs::expectAllUsed() const
{
    EXPECT_TRUE(script_.empty()) << script_.size() << " scripted answer(s) were never asked for";
}

void ScriptedDialogs::clear()
{
    script_.clear();
    requests_.clear();
}

// On failure `out` is left untouched, so the caller's preset value becomes the answer. A step of
// the wrong kind is still dropped, so later requests are not all blocked by it.
template <class T> bool ScriptedDialogs::next(const std::string& what, T& out)
{
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected " << what << " request (nothing scripted)";
        return false;
    }
    if (!std::holds_alternative<T>(script_.front())) {
        ADD_FAILURE() << "unexpected " << what << " request (script expects another kind)";
        script_.pop_front();
        return false;
    }
    out = std::get<T>(script_.front());
    script_.pop_front();
    return true;
}

Answer ScriptedDialogs::message(const MessageRequest& request)
{
    Recorded r{Recorded::Kind::Message, request, {}, {}};
    requests_.push_back(r);
    // A box with only OK needs no script.
    if (request.buttons == Buttons::Ok && (script_.empty() || !std::holds_alternative<Answer>(script_.front())))
        return Answer::Ok;
    // A scripted Answer at the front is taken even by an OK-only box. When next fails, an OK-only
    // box answers Ok and any other box answers Cancel.
    Answer a = Answer::Cancel;
    if (!next("message box \"" + request.text.toStdString() + "\"", a))
        return request.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    return a;
}

std::optional<FileResult> ScriptedDialogs::chooseFile(const FileRequest& request)
{
    requests_.push_back(Recorded{Recorded::Kind::File, {}, request, request.title});
    std::optional<FileResult> r;
    // The result of next is ignored: on failure r stays empty, so an unexpected file dialog acts
    // as cancelled.
    next("file dialog \"" + request.title.toStdString() + "\"", r);
    return r;
}

std::optional<quint32> ScriptedDialogs::chooseColor(quint32, const QString& title)
{
    requests_.push_back(Recorded{Recorded::Kind::Color, {}, {}, title});
    std::optional<quint32> r;
    next("colour dialog", r);
    return r;
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontChoice&, const QString& title)
{
    requests_.push_back(Recorded{Recorded::Kind::Font, {}, {}, title});
    std::optional<FontChoice> r;
    next("font dialog", r);
    return r;
}

std::optional<QString> ScriptedDialogs::chooseFolder(const QString& prompt)
{
    requests_.push_back(Recorded{Recorded::Kind::Folder, {}, {}, prompt});
    // The pair is preset to the folder tag so a failed next adds no second failure. A popped step
    // tagged as input makes next succeed but fails here, and the dialog answers nullopt.
    std::pair<int, std::optional<QString>> r{kFolder, std::nullopt};
    if (!next("folder dialog", r) || r.first != kFolder) {
        if (r.first != kFolder)
            ADD_FAILURE() << "folder dialog answered with an input-prompt step";
        return std::nullopt;
    }
    return r.second;
}

std::optional<QString> ScriptedDialogs::inputText(const QString& prompt, const QString&, const QString&)
{
    requests_.push_back(Recorded{Recorded::Kind::Input, {}, {}, prompt});
    std::pair<int, std::optional<QString>> r{kInput, std::nullopt};
    if (!next("input prompt", r) || r.first != kInput) {
        if (r.first != kInput)
            ADD_FAILURE() << "input prompt answered with a folder step";
        return std::nullopt;
    }
    return r.second;
}

int ScriptedDialogs::showModal(QDialog& form)
{
    requests_.push_back(Recorded{Recorded::Kind::Form, {}, {}, form.windowTitle()});
    FormStep user;
    if (!next("form \"" + form.windowTitle().toStdString() + "\"", user))
        return QDialog::Rejected;
    // Starting from Rejected means a step that never accepts the form yields Rejected. Processing
    // events after show lets pending show events run before the step acts.
    form.setResult(QDialog::Rejected);
    form.show();
    QCoreApplication::processEvents();
    user(form);
    if (form.isVisible())
        form.hide();
    return form.result();
}

std::unique_ptr<Waiting> ScriptedDialogs::showWaiting(const WaitRequest& request)
{
    requests_.push_back(Recorded{Recorded::Kind::Wait, {}, {}, request.text});
    std::function<bool()> cancelNow;
    // A wait box takes a step only when it is a cancel step; any other front step is left for
    // later requests.
    if (!script_.empty() && std::holds_alternative<CancelStep>(script_.front())) {
        cancelNow = std::get<CancelStep>(script_.front()).now;
        script_.pop_front();
    }
    return std::make_unique<ScriptedWaiting>(std::move(cancelNow));
}

} // namespace vh::test
