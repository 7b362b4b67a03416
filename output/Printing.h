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

namespace vh::output {

// The sheet a printer takes: its size and printable margins, and the
// resolution the page is drawn at.
struct PrintPage {
    QPageLayout layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};
    int resolution = 1200;
};

// Where a printout goes. The program hands a PDF of the page to the
// system's print service; tests keep it in a file.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // Chooses the printer for one document and tells its sheet; false with
    // `why` set when there is none to print on.
    virtual bool choose(PrintPage& page, QString& why) = 0;
    // Hands the finished PDF to the chosen printer as a job named `title`;
    // true only once the printer has taken it, else false with `why` set.
    virtual bool submit(const QString& title, const QByteArray& pdf, QString& why) = 0;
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

// Prints the record the editor has just drawn, by the selected tab, and
// says "Printing done!" once the printer has taken the job; a failure is
// told in a critical message instead. True when the printer took the page.
bool PrintCard(EditorHooks& hooks);

// Toolbar "printcard": show the current record of the selected tab (the
// Card Back tab shows the current character), then print it. Nothing
// happens when the kind has no record.
void PrintCurrentCard(EditorHooks& hooks);

} // namespace vh::output
