#pragma once
// One printout's talk with the print service, on a thread of its own: the
// print service's library has waits that no setting bounds, so the window
// never waits inside it. The window starts the talk, draws the page once
// the printer's sheet is known, hands it over and waits in a box that it
// can cancel. The rest of the program stays on the window's thread.

#include "output/Printing.h"

#include <chrono>
#include <memory>
#include <optional>

namespace vh::output {

class PrintRun {
public:
    enum class End { Running, Printed, Failed, Cancelled, OutOfTime };

    // Opens a session of `target` and starts it choosing the printer; the
    // run gives up by itself once `limit` has passed.
    PrintRun(PrintTarget& target, std::chrono::seconds limit);
    // A talk not yet over is given up; it winds up on its own thread.
    ~PrintRun();
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

    // The printer's sheet, once chosen.
    std::optional<PrintPage> sheet() const;
    // Hands over the page for the chosen printer.
    void send(const QString& title, const QByteArray& pdf);
    // How it stands; Running until the printer has taken the job or the
    // card is known not to be printed, or the time has run out.
    End end();
    // The user cancelled: the window stops waiting, and a job the service
    // makes is cancelled. A job already taken stays printed.
    void cancel();
    // What to tell after a failure or when the time has run out.
    QString why() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

// Waits up to `limit` for the talks given up so far to wind up; true when
// none is left. Program exit waits a short while of its own.
bool waitForPrintTalks(std::chrono::milliseconds limit);

} // namespace vh::output
