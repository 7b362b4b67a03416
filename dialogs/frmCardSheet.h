#pragma once
// The size dialog of the card sheets: how many cards across and down one
// sheet, with a small picture of the grid and the size of the sheet.

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace vh::dialogs {

class frmCardSheet : public QDialog {
    Q_OBJECT
public:
    // `cellWidth` x `cellHeight`: the pixels one card (with its back, when
    // the sheet has backs) takes on the sheet.
    frmCardSheet(int cellWidth, int cellHeight, QWidget* parent = nullptr);

    // Public values, read after the dialog has hidden itself.
    bool OK = false;
    int Columns = 2;
    int Rows = 3;

    void Form_Load();
    void ShowHide();
    void optCol_Click(int Index);
    void optRow_Click(int Index);
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* Label1 = nullptr;
    QWidget* picCol = nullptr;
    std::array<QRadioButton*, 7> optCol{};   // 1..6
    QLabel* Label2 = nullptr;
    std::array<QRadioButton*, 9> optRow{};   // 1..8
    std::array<QLabel*, 87> imgSheet{};      // 10 x row + column
    QLabel* Label3 = nullptr;
    QLabel* lblSize = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Escape and any other way of closing it count as Cancel.
    void reject() override;

private:
    int cellWidth_;
    int cellHeight_;
};

} // namespace vh::dialogs
