#pragma once
// Printing the card the editor shows: a heading, the card picture as it is
// saved (with its back unless the set has none) and, for a character, the
// playing piece below it.
//
// Toolbar key "printcard" -> PrintCurrentCard(hooks)

#include "output/EditorHooks.h"

#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <chrono>
#include <memory>

namespace vh::output {

// The sheet a printer takes: its size and printable margins, and the
// resolution the page is drawn at.
struct PrintPage {
    QPageLayout layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};
    int resolution = 1200;
};

// What the talk with the print service, on a thread of its own, may ask
// of the window's side of one printout. Safe from any thread.
class PrintWatch {
public:
    virtual ~PrintWatch() = default;
    // The window no longer waits: the user cancelled or the time ran out.
    // A job made meanwhile is to be cancelled.
    virtual bool abandoned() const = 0;
    // Tells the window at once that the card is not printed and why, while
    // the talk winds up; the first word counts.
    virtual void fail(const QString& why) = 0;
    // What the service said that may keep the window waiting (a busy
    // printer); told if the time runs out.
    virtual void note(const QString& what) = 0;
    // The printer has taken the job: true when the window will say so,
    // false when it no longer waits or has been told otherwise, and the
    // job is to be cancelled.
    virtual bool taken() = 0;
};

// One printout's talk with the print service. Made on the window's thread,
// then used only on a thread of its own; it keeps its own copy of
// everything it needs and touches neither the window nor the document.
class PrintSession {
public:
    virtual ~PrintSession() = default;
    // Chooses the printer and tells its sheet; false with `why` set when
    // there is none to print on.
    virtual bool choose(PrintPage& page, QString& why) = 0;
    // Hands the finished PDF to the chosen printer as a job named `title`;
    // true only once the printer has taken it, else false with `why` set.
    virtual bool submit(const QString& title, const QByteArray& pdf, QString& why) = 0;
};

// Where a printout goes. The program hands a PDF of the page to the
// system's print service; tests keep it in a file.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // A session for one printout, made on the window's thread; `watch`
    // outlives it.
    virtual std::unique_ptr<PrintSession> open(PrintWatch& watch) = 0;
    // The print service as the user knows it, for a message.
    virtual QString serviceName() const = 0;
};

// The process-wide target; never null (the system's printer until another
// is installed).
PrintTarget& printTarget();
// Installs `t` (not owned) and returns the previous one; nullptr restores
// the system's printer.
PrintTarget* installPrintTarget(PrintTarget* t);

// The system's printer: the default one, or the only one installed.
PrintTarget& systemPrinter();

// The name a job goes by: `text` with every control character as a blank,
// cut at a character boundary to the 255 bytes of UTF-8 a print service
// takes as a job name (a longer or odd one would make the job nameless).
QString printJobName(const QString& text);

// How long the window waits for the print service in all before it gives
// up; a printout that takes longer is cancelled.
constexpr std::chrono::seconds kPrintTimeLimit{30};

// Prints the record the editor has just drawn, by the selected tab, and
// says "Printing done!" once the printer has taken the job; a failure is
// told in a critical message instead, a cancel in a notice. The print
// service is talked to on a thread of its own while the window waits in a
// box with a Cancel button. True when the printer took the page.
bool PrintCard(EditorHooks& hooks);

// Toolbar "printcard": show the current record of the selected tab (the
// Card Back tab shows the current character), then print it. Nothing
// happens when the kind has no record.
void PrintCurrentCard(EditorHooks& hooks);

} // namespace vh::output
