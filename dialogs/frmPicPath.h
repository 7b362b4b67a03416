#pragma once
// "Change picture path": moves the pictures of many records of one kind to
// another folder in one step. Only the paths in the set change; no file is
// touched and nothing is reported.

#include "dialogs/FormParts.h"
#include "document/CardSet.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

#include <array>
#include <functional>
#include <vector>

namespace vh::dialogs {

// The seven picture kinds, in the order of the option buttons.
enum class PictureKind { Card, LargeCard, Character, CardBack, PlayingPiece, LargeCardBack, CardBackground };

// The records of one picture kind with a tick box each, read from the set
// as the view asks for them.
class PathListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PathListModel(CardSet& set, QObject* parent = nullptr) : QAbstractTableModel(parent), set_(set) {}
    void fill(PictureKind kind);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // "C" and the record's index in its list (C28 for the first own back kind).
    QString key(int row) const;
    int record(int row) const { return records_[size_t(row)]; }
    bool ticked(int row) const { return ticks_[size_t(row)] != 0; }
    void setTicked(int row, bool on);
    void tickAll();
    // The path field of record `index` of the kind; null for none.
    QString* path(int index) const;
    QString rowText(int row) const;

private:
    CardSet& set_;
    PictureKind kind_ = PictureKind::Card;
    std::vector<int> records_;   // the record index of each row
    std::vector<char> ticks_;
};

class frmPicPath : public QDialog {
    Q_OBJECT
public:
    // `browse` picks a folder ("" when the user chose none).
    frmPicPath(CardSet& set, std::function<QString()> browse, QWidget* parent = nullptr);

    // The folder part of `path` replaced by `folder`: the file name after
    // the last "/" or "\" is kept, an empty path stays empty.
    static QString moveToFolder(const QString& path, const QString& folder);

    void FillLV();
    void Form_Load();
    void optCard_Click(int index);
    void cmdBrowse_Click();
    void cmdSelectAll_Click();
    void cmdChange_Click();
    void cmdDone_Click();

    std::array<QRadioButton*, 7> optCard{};
    QTreeView* lviewPath;
    PathListModel* model;
    QLineEdit* txtNewPath;
    QPushButton* cmdBrowse;
    QPushButton* cmdSelectAll;
    QPushButton* cmdChange;
    QPushButton* cmdDone;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::function<QString()> browse_;
};

} // namespace vh::dialogs
