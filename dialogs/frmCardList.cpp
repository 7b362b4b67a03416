/*
 * A read-only table of one kind of record, and the dialog that shows it. CardListModel keeps a
 * reference to the set and stores only the kind and the row count. fill must run (FillList passes
 * Kind) before any rows appear, and each cell's text is read from the set when the view asks for
 * it. Row r shows record r + 1, because records are stored from index 1. A double-click on a row
 * stores the record's index in the public Chosen and ChosenIndex fields and hides the dialog, and
 * the caller reads them afterwards.
 */
#include "frmCardList.h"

#include "document/DocumentText.h"

#include <QHeaderView>

#include <cmath>

namespace vh::dialogs {

namespace {
QString yesNo(const QString& picturePath) { return picturePath.isEmpty() ? QStringLiteral("No") : QStringLiteral("Yes"); }
} // namespace

void CardListModel::fill(int kind)
{
    // The reset brackets the change of kind and count, so attached views throw away their cached
    // rows and ask again.
    beginResetModel();
    kind_ = kind;
    // The row count comes from doc::usedCount on the counter and the vector of the chosen kind.
    if (kind == 0)
        rows_ = doc::usedCount(set_.NumCards, set_.Cards);
    else if (kind == 1)
        rows_ = doc::usedCount(set_.NumLargeCards, set_.LargeCards);
    else
        rows_ = doc::usedCount(set_.NumCharacters, set_.Characters);
    endResetModel();
}

// A flat table: no index has children, so a valid parent gets zero rows and zero columns.
int CardListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int CardListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QString CardListModel::text(int row, int column) const
{
    if (row < 0 || row >= rows_)
        return {};
    // Row 0 reads record 1; index 0 of each vector is never shown.
    const size_t i = size_t(row) + 1;
    if (kind_ == 0) {
        const Card& c = set_.Cards[i];
        switch (column) {
        case 0: return c.Title;
        // The left type and the left subtype are joined with one space, or the type is shown alone
        // when the subtype is empty.
        case 1: return c.SubTypeLeft.isEmpty() ? c.TypeLeft : c.TypeLeft + QLatin1Char(' ') + c.SubTypeLeft;
        case 2: {
            // A kind outside the list shows kind 1, as the card editor gives it.
            const int kinds = doc::usedCount(set_.NumCardBackKinds, set_.CardBackKinds);
            // With 26 back kinds, a BackKind of 0 or 30 shows kind 1. With no back kinds, k is 1
            // and exceeds kinds, so the cell is empty and the vector is not indexed.
            const int k = c.BackKind >= 1 && c.BackKind <= kinds ? c.BackKind : 1;
            return k <= kinds ? set_.CardBackKinds[size_t(k)].Name : QString();
        }
        default: return yesNo(c.PicturePath);
        }
    }
    if (kind_ == 1) {
        const LargeCard& c = set_.LargeCards[i];
        switch (column) {
        case 0: return c.Title;
        case 1: return {};
        // Large cards and characters show their back picture path in the Back column and nothing
        // in the Type column.
        case 2: return c.BackPicturePath;
        default: return yesNo(c.PicturePath);
        }
    }
    const CharacterCard& c = set_.Characters[i];
    switch (column) {
    case 0: return c.Name;
    case 1: return {};
    case 2: return c.BackPicturePath;
    default: return yesNo(c.PicturePath);
    }
}

QVariant CardListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    // Only the Picture column (column 3) is centred; the other cells use the view's default
    // alignment.
    if (role == Qt::TextAlignmentRole && index.column() == 3)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    return {};
}

QVariant CardListModel::headerData(int section, Qt::Orientation o, int role) const
{
    // Only horizontal sections 0 to 3 have headings.
    if (o != Qt::Horizontal || section < 0 || section > 3)
        return {};
    if (role == Qt::DisplayRole) {
        static const char* headings[] = {"Card", "Type", "Back", "Picture"};
        return QString::fromLatin1(headings[section]);
    }
    if (role == Qt::TextAlignmentRole)
        return int((section == 3 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

frmCardList::frmCardList(const CardSet& set, QWidget* parent) : QDialog(parent)
{
    setDialogFrame(*this, QStringLiteral("Card List"), 481, 424, Border::Dialog);
    model = new CardListModel(set, this);
    lvCard = rowList(this, model, 8, 8, 465, 377);
    lvCard->setSelectionMode(QAbstractItemView::SingleSelection);
    lvCard->header()->setSectionsMovable(false);
    // Three text columns of two sevenths less 10 and the narrow "Picture"
    // column of one seventh, together 30 short of the list's width. The
    // sevenths are exact: only each column's width is rounded.
    const double seventh = lvCard->width() / 7.0;
    // For the 465-pixel list, seventh is 66.43: each text column rounds 122.86 to 123 and Picture
    // rounds 66.43 to 66, which together make 435, that is 30 short of 465.
    const int textColumn = int(std::nearbyint(2 * seventh - 10));
    for (int c = 0; c < 3; ++c)
        lvCard->header()->resizeSection(c, textColumn);
    lvCard->header()->resizeSection(3, int(std::nearbyint(seventh)));

    cmdClose = place(new QPushButton(QStringLiteral("Close"), this), 416, 392, 57, 25);
    cmdClose->setAutoDefault(false);
    cmdUp = place(new QToolButton(this), 480, 8, 25, 33);
    cmdUp->setArrowType(Qt::UpArrow);
    cmdUp->hide();
    cmdDown = place(new QToolButton(this), 480, 48, 25, 33);
    cmdDown->setArrowType(Qt::DownArrow);
    cmdDown->hide();

    connect(lvCard, &QTreeView::doubleClicked, this, &frmCardList::lvCard_DblClick);
    connect(cmdClose, &QPushButton::clicked, this, &frmCardList::cmdClose_Click);
}

void frmCardList::FillList() { model->fill(Kind); }

void frmCardList::lvCard_DblClick()
{
    // Only a row picks: a double-click with no row selected does nothing.
    const QModelIndexList rows = lvCard->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    Chosen = true;
    // key(row) is "C" followed by row + 1, and mid(1) drops the "C": row 0 gives "C1", so
    // ChosenIndex is 1.
    ChosenIndex = Int16(CardListModel::key(rows.first().row()).mid(1).toInt());
    cmdClose_Click();
}

void frmCardList::cmdClose_Click() { hide(); }

} // namespace vh::dialogs
