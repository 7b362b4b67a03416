#pragma once
// HTML pages that show the saved card pictures of one kind, linked to each
// other by a line of page numbers at the top of every page.
//
// Toolbar key "html" -> CreateHTMLOfTab(hooks): the ordinary, the large or
// (on the Character and Card Back tabs) the character and playing-piece
// pages.

#include "document/CardSet.h"
#include "output/EditorHooks.h"

#include <QString>
#include <QStringList>

namespace vh::output {

// The prefix part of a record's picture file name: the set's prefix, with
// the zero-padded card number after a blank when the set asks for it.
QString GetCardFilePrefix(const CardSet& set, int Index);
QString GetLargeCardFilePrefix(const CardSet& set, int Index);
QString GetCharacterFilePrefix(const CardSet& set, int Index);

// The page layouts: six pictures in three rows of two, or three pictures
// one below the other (large cards and character cards).
enum class HtmlPage { Six, Large, Character };

// The file name (no folder) of page `PageNo` of a run of `PageCount` pages.
QString HTMLSheetName(const SetSettings& settings, HtmlPage page, const QString& Title, int PageNo, int PageCount);

// Write one page into the set's output folder; a failure is reported in a
// message box. True when the page was written.
bool WriteHTMLSheet(const SetSettings& settings, const QString& Title, const QString& Pic1, const QString& Pic2,
                    const QString& Pic3, const QString& Pic4, const QString& Pic5, const QString& Pic6, int PageNo,
                    int PageCount);
bool WriteLargeHTMLSheet(const SetSettings& settings, const QString& Title, const QString& Pic1, const QString& Pic2,
                         const QString& Pic3, int PageNo, int PageCount);
bool WriteCharacterHTMLSheet(const SetSettings& settings, const QString& Title, const QString& Pic1,
                             const QString& Pic2, const QString& Pic3, int PageNo, int PageCount);

// The pages of one kind. Each refuses to start while a record has no saved
// file name, and does nothing when the kind has no record.
void CreateHTMLSheets(EditorHooks& hooks);
void CreateLargeHTMLSheets(EditorHooks& hooks);
void CreateCharacterHTMLSheets(EditorHooks& hooks);
void CreatePlayingPieceHTMLSheets(EditorHooks& hooks);

// Toolbar "html": the pages of the selected tab's kind.
void CreateHTMLOfTab(EditorHooks& hooks);

} // namespace vh::output
