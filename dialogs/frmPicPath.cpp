/*
 * Lists the records of one picture kind, picked by seven option buttons, in a two-column table
 * with a tick box per row, and moves every ticked row's picture path to the folder typed or
 * browsed. PathListModel::fill rebuilds the row-to-record map and clears all ticks whenever the
 * kind changes, while names and paths are read from the set each time the view asks.
 * cmdChange_Click writes the new strings through the pointers that path returns and then refills
 * the list, so every change also drops all ticks. Escape is swallowed, and Done only hides the
 * dialog.
 */
#include "frmPicPath.h"

#include "document/DocumentText.h"
#include "document/Paths.h"
#include "platform/LineEdits.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace vh::dialogs {

// ---------------------------------------------------------------- model

void PathListModel::fill(PictureKind kind)
{
    // The reset brackets the change of kind_ and records_, so the view never asks for rows of the
    // old kind while the new list is being built.
    beginResetModel();
    kind_ = kind;
    records_.clear();
    int count = 0;
    switch (kind) {
    case PictureKind::Card:
    // Card and CardBackground share the Cards list; the other paired kinds share a list the same
    // way and differ only in which path field path() returns.
    case PictureKind::CardBackground: count = doc::usedCount(set_.NumCards, set_.Cards); break;
    case PictureKind::LargeCard:
    case PictureKind::LargeCardBack: count = doc::usedCount(set_.NumLargeCards, set_.LargeCards); break;
    case PictureKind::Character:
    case PictureKind::PlayingPiece: count = doc::usedCount(set_.NumCharacters, set_.Characters); break;
    case PictureKind::CardBack: count = doc::usedCount(set_.NumCardBackKinds, set_.CardBackKinds); break;
    }
    records_.reserve(size_t(count));
    // Records are numbered from 1. Built-in back kinds get no row, so rows need not match record
    // numbers: with back kinds 1 built-in and 2, 3 not, records_ is {2, 3} and row 0 stands for
    // record 2.
    for (int i = 1; i <= count; ++i)
        if (kind != PictureKind::CardBack || !set_.CardBackKinds[size_t(i)].BuiltIn)
            records_.push_back(i);
    // Every refill starts with nothing ticked.
    ticks_.assign(records_.size(), 0);
    endResetModel();
}

// Takes a record number, not a row; callers map a row through record(row) first. The number is
// used as given.
QString* PathListModel::path(int i) const
{
    const size_t k = size_t(i);
    switch (kind_) {
    case PictureKind::Card: return &set_.Cards[k].PicturePath;
    case PictureKind::LargeCard: return &set_.LargeCards[k].PicturePath;
    case PictureKind::Character: return &set_.Characters[k].PicturePath;
    case PictureKind::CardBack: return &set_.CardBackKinds[k].PicturePath;
    case PictureKind::PlayingPiece: return &set_.Characters[k].PiecePicturePath;
    case PictureKind::LargeCardBack: return &set_.LargeCards[k].BackPicturePath;
    case PictureKind::CardBackground: return &set_.Cards[k].BackgroundPath;
    }
    // Reached only when kind_ holds a value outside the enum.
    return nullptr;
}

QString PathListModel::rowText(int row) const
{
    const size_t k = size_t(records_[size_t(row)]);
    switch (kind_) {
    case PictureKind::Card:
    case PictureKind::CardBackground: return set_.Cards[k].Title;
    case PictureKind::LargeCard:
    case PictureKind::LargeCardBack: return set_.LargeCards[k].Title;
    case PictureKind::Character:
    case PictureKind::PlayingPiece: return set_.Characters[k].Name;
    case PictureKind::CardBack: return set_.CardBackKinds[k].Name;
    }
    return {};
}

// Record 12 gives "C12".
QString PathListModel::key(int row) const { return QStringLiteral("C") + QString::number(record(row)); }

// A flat table: only the invisible root has rows.
int PathListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(records_.size()); }
int PathListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant PathListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(records_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return index.column() == 0 ? rowText(index.row()) : *path(records_[size_t(index.row())]);
    if (role == Qt::CheckStateRole && index.column() == 0)
        return ticked(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool PathListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != 0)
        return false;
    // Only tick boxes can be changed from the view; titles and paths cannot be edited there.
    setTicked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags PathListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant PathListModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("Card") : QStringLiteral("Picture");
}

void PathListModel::setTicked(int row, bool on)
{
    // Rows outside the list are ignored.
    if (row < 0 || row >= int(ticks_.size()))
        return;
    ticks_[size_t(row)] = on ? 1 : 0;
    const QModelIndex i = index(row, 0);
    emit dataChanged(i, i, {Qt::CheckStateRole});
}

void PathListModel::tickAll()
{
    // With no rows, index(-1, 0) would be asked for, so an empty list does nothing.
    if (ticks_.empty())
        return;
    std::fill(ticks_.begin(), ticks_.end(), 1);
    // One signal covers every row instead of one signal per row.
    emit dataChanged(index(0, 0), index(int(ticks_.size()) - 1, 0), {Qt::CheckStateRole});
}

// ---------------------------------------------------------------- dialog

frmPicPath::frmPicPath(CardSet& set, std::function<QString()> browse, QWidget* parent)
    : QDialog(parent), browse_(std::move(browse))
{
    setDialogFrame(*this, QStringLiteral("Change picture path"), 658, 467, Border::DialogNoCloseBox);
    struct Opt { const char* caption; int x, y, w; };
    static const Opt opts[7] = {
        {"Card", 8, 4, 57},          {"Large Card", 144, 4, 73},       {"Character", 272, 4, 73},
        {"Card Back", 8, 24, 81},    {"Playing Piece", 272, 24, 97},   {"Large Card Back", 144, 24, 105},
        {"Card Background", 8, 44, 113},
    };
    for (int i = 0; i < 7; ++i) {
        const Opt& o = opts[i];
        optCard[size_t(i)] = place(new QRadioButton(QString::fromLatin1(o.caption), this), o.x, o.y, o.w, 17);
        // Options in the right column may run to the dialog's right edge; the others stop before
        // the next column. For "Card" at x 8 the caption may be 128 - 8 = 120 wide, and for
        // "Character" at x 272 it may be 658 - 272 - 8 = 378.
        fitCaption(optCard[size_t(i)], (o.x == 272 ? 658 : o.x + 128) - o.x - 8);
        // toggled fires for the button turned off as well as the one turned on; acting only on the
        // latter refills the list once per change.
        connect(optCard[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optCard_Click(i);
        });
    }
    model = new PathListModel(set, this);
    lviewPath = rowList(this, model, 8, 64, 641, 313);
    lviewPath->header()->resizeSection(0, 100);
    lviewPath->header()->resizeSection(1, 200);

    txtNewPath = place(new QLineEdit(this), 64, 384, 505, 19);
    platform::keepWholeText(txtNewPath);
    platform::keepOnOneLine(txtNewPath);
    auto* caption = label(this, QStringLiteral("&Change to:"), 8, 386, 56, 17, txtNewPath);
    caption->lower();
    cmdBrowse = place(new QPushButton(QStringLiteral("&Browse"), this), 576, 384, 73, 25);
    cmdSelectAll = place(new QPushButton(QStringLiteral("&Select all"), this), 64, 408, 81, 25);
    cmdChange = place(new QPushButton(QStringLiteral("Change &path"), this), 152, 408, 121, 25);
    cmdDone = place(new QPushButton(QStringLiteral("&Done"), this), 576, 432, 73, 25);
    for (QPushButton* b : {cmdBrowse, cmdSelectAll, cmdDone})
        b->setAutoDefault(false);
    // Only Change path is a default button, so Enter in the path box runs the change.
    cmdChange->setDefault(true);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmPicPath::cmdBrowse_Click);
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmPicPath::cmdSelectAll_Click);
    connect(cmdChange, &QPushButton::clicked, this, &frmPicPath::cmdChange_Click);
    connect(cmdDone, &QPushButton::clicked, this, &frmPicPath::cmdDone_Click);

    // Must come after the connects: checking the first option fires its toggled signal, and that
    // fills the list.
    Form_Load();
}

void frmPicPath::keyPressEvent(QKeyEvent* e)
{
    // Only Done ends the dialog.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

QString frmPicPath::moveToFolder(const QString& path, const QString& folder)
{
    // An empty path keeps its meaning (no picture, or the built-in back).
    if (path.isEmpty())
        return path;
    // Plain concatenation, so `folder` must already end in a separator; cmdChange_Click makes sure
    // it does.
    return folder + paths::filePart(path);
}

void frmPicPath::FillLV()
{
    // The checked option decides the kind; with none checked the list falls back to cards.
    for (int i = 0; i < 7; ++i)
        if (optCard[size_t(i)]->isChecked()) {
            model->fill(PictureKind(i));
            return;
        }
    model->fill(PictureKind::Card);
}

void frmPicPath::Form_Load()
{
    optCard[0]->setChecked(true);   // fills the list
}

void frmPicPath::optCard_Click(int) { FillLV(); }

void frmPicPath::cmdBrowse_Click()
{
    const QString folder = browse_ ? browse_() : QString();
    if (!folder.isEmpty())
        txtNewPath->setText(folder);
}

void frmPicPath::cmdSelectAll_Click() { model->tickAll(); }

void frmPicPath::cmdChange_Click()
{
    // Line breaks become blanks; a box that ends up empty does nothing.
    QString folder = platform::lineBreaksAsBlanks(txtNewPath->text());
    if (folder.isEmpty())
        return;
    // Adds the separator moveToFolder needs: "D:/pics" becomes "D:/pics/", so "C:/old/a.bmp" turns
    // into "D:/pics/a.bmp".
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!model->ticked(row))
            continue;
        QString* p = model->path(model->record(row));   // the number of the row's key
        *p = moveToFolder(*p, folder);
    }
    // Refilling shows the new paths and clears every tick.
    FillLV();
    QApplication::restoreOverrideCursor();
}

void frmPicPath::cmdDone_Click() { hide(); }

} // namespace vh::dialogs
