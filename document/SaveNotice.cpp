/*
 * Shows the save confirmation: an information box for a clean write, or an exclamation box with
 * the replaced-character note after a blank line.
 */
#include "SaveNotice.h"

#include "platform/Dialogs.h"

namespace vh::doc {

const char kReplacedCharacters[] = "Some characters cannot be stored in the file and were saved as \"?\".";

void confirmWritten(const QString& done, const QString& caption, bool replaced)
{
    using platform::Buttons;
    using platform::Icon;
    // A write with no replaced characters keeps the plain message.
    if (!replaced) {
        platform::messageBox(done, Icon::Information, Buttons::Ok, caption);
        return;
    }
    platform::messageBox(done + QStringLiteral("\r\n\r\n") + QString::fromLatin1(kReplacedCharacters),
                         Icon::Exclamation, Buttons::Ok, caption);
}

} // namespace vh::doc
