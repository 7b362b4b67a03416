#pragma once
// Printing the card the editor shows: a heading, the card picture as it is
// saved (with its back unless the set has none) and, for a character, the
// playing piece below it.
//
// Toolbar key "printcard" -> PrintCurrentCard(hooks)

#include "output/EditorHooks.h"

#include <QString>

#include <memory>

class QPrinter;

namespace vh::output {

// Where a printout goes. The program prints on the system's default
// printer; tests print into a PDF file.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // A printer ready for one document, or nullptr with `why` set.
    virtual std::unique_ptr<QPrinter> open(QString& why) = 0;
};

// The process-wide target; never null (the default printer until another
// is installed).
PrintTarget& printTarget();
// Installs `t` (not owned) and returns the previous one; nullptr restores
// the default printer.
PrintTarget* installPrintTarget(PrintTarget* t);

// Prints the record the editor has just drawn, by the selected tab, and
// says "Printing done!"; a failure is told in a critical message instead.
// True when the page went to the printer.
bool PrintCard(EditorHooks& hooks);

// Toolbar "printcard": show the current record of the selected tab (the
// Card Back tab shows the current character), then print it. Nothing
// happens when the kind has no record.
void PrintCurrentCard(EditorHooks& hooks);

} // namespace vh::output
