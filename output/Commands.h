#pragma once
// The output commands of the main window: one card, all cards of a kind,
// and the export of the built-in card backs.
//
// Toolbar keys:
//   "createone"  -> CreateOneCard(hooks)       (shows the current record, then saves it)
//   "createall"  -> CreateAllOfTab(hooks)      (by tab; tab 4 like tab 3)
//   "exportback" -> ExportCardBacks(hooks)

#include "output/EditorHooks.h"

#include <QString>
#include <QStringList>

namespace vh::output {

// Save one record (index from 1). The caller has shown the record first,
// except for SaveNewCardBack, which shows and draws it itself.
// toSheet hands the card to the card sheet procedures instead of a file.
// True when every file was written (or the card went to the sheet).
bool SaveCard(EditorHooks& hooks, int index, bool askFileName, bool showMessage, bool toSheet, int sheetNo);
bool SaveLargeCard(EditorHooks& hooks, int index, bool askFileName, bool showMessage, bool toSheet, int sheetNo);
bool SaveCharacterCard(EditorHooks& hooks, int index, bool askFileName, bool showMessage, bool toSheet,
                       int sheetNo);
bool SaveNewCardBack(EditorHooks& hooks, int index, bool askFileName, bool showMessage);

// Write every record of a kind into the set's output folder, then show the
// record that was current before again and report the count.
void CreateAllCards(EditorHooks& hooks);
void CreateAllLargeCards(EditorHooks& hooks);
void CreateAllCharacterCards(EditorHooks& hooks);

// Toolbar "createone": show the current record of the selected tab, then
// save it with the save dialog and a confirmation.
void CreateOneCard(EditorHooks& hooks);
// Toolbar "createall": the create-all command of the selected tab.
void CreateAllOfTab(EditorHooks& hooks);

// Toolbar "exportback": the built-in card backs as BMP files into a chosen folder.
void ExportCardBacks(EditorHooks& hooks);

// The hourglass pointer while a run of many records lasts.
class BusyPointer {
public:
    explicit BusyPointer(EditorHooks& hooks) : hooks_(hooks) { hooks_.setBusy(true); }
    ~BusyPointer() { hooks_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
private:
    EditorHooks& hooks_;
};

// The closing message of a run of many files: `summary`, then every file
// not written and every line of `replaced` (files of the run that a later
// card wrote again); critical when any failed.
void ReportRun(const QString& summary, const QStringList& failed, const QString& title,
               const QStringList& replaced = {});

// The folder picker of the whole program: the chosen folder with a trailing
// separator, or "" when cancelled.
QString BrowseForFolder();

} // namespace vh::output
