/*
 * Asks the user for a folder and returns it with a trailing separator, or returns an empty string
 * when the dialog is cancelled or gives nothing.
 */
#include "output/Commands.h"

#include "platform/Dialogs.h"

namespace vh::output {

QString BrowseForFolder()
{
    const std::optional<QString> chosen =
        platform::dialogs().chooseFolder(QStringLiteral("Choose a directory from the list."));
    if (!chosen || chosen->isEmpty())
        return {};
    QString folder = *chosen;
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace vh::output
