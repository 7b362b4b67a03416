#pragma once
// "Card List": every record of one kind in a table; a double-click on a
// row picks that record. The dialog reads the set and changes nothing.

#include "dialogs/FormParts.h"
#include "document/CardSet.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QPushButton>
#include <QTreeView>

namespace vh::dialogs {

// The rows of the card list, read from the set as the view asks for them,
// so thousands of cards open at once.
class CardListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CardListModel(const CardSet& set, QObject* parent = nullptr) : QAbstractTableModel(parent), set_(set) {}
    // Kind 0 ordinary cards, 1 large cards, anything else character cards.
    void fill(int kind);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    // The text of a cell; row from 0, column 0 to 3.
    QString text(int row, int column) const;
    // "C" and the record's index: C1 for the first row.
    static QString key(int row) { return QStringLiteral("C") + QString::number(row + 1); }

private:
    const CardSet& set_;
    int kind_ = 0;
    int rows_ = 0;
};

class frmCardList : public QDialog {
    Q_OBJECT
public:
    explicit frmCardList(const CardSet& set, QWidget* parent = nullptr);

    bool Chosen = false;
    Int16 ChosenIndex = 0;
    Int16 Kind = 0;

    void FillList();
    void lvCard_DblClick();
    void cmdClose_Click();

    QTreeView* lvCard;
    QPushButton* cmdClose;
    QToolButton* cmdUp;     // never shown
    QToolButton* cmdDown;   // never shown
    CardListModel* model;
};

} // namespace vh::dialogs
