/*
 * Builds the card-sheet size dialog from a layout given in twips and converted to pixels by px.
 * Two button groups choose 1 to 6 columns and 1 to 8 rows. Each click stores the count, and
 * ShowHide then shows the top-left Columns x Rows cells of a 6 x 8 grid of identical pictures and
 * writes the sheet size as the cell size times the counts. Form_Load must be called to check the
 * default 2 x 3 buttons, because the constructor checks none. OK and Cancel set the public OK flag
 * and end the dialog with done.
 */
#include "dialogs/frmCardSheet.h"

#include "dialogs/FormParts.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace vh::dialogs {

namespace {

// px rounds twips to the nearest pixel at 15 per pixel: px(1080) = 1087 / 15 = 72.
QRect twips(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

template <class W> W* at(W* w, const QRect& r)
{
    return place(w, r.x(), r.y(), r.width(), r.height());
}

// One cell of the grid picture: a white card beside a green card back.
QPixmap cellPicture()
{
    // 48 x 40 is exactly px(720) x px(600), the size of one grid cell, so the picture fills its
    // label.
    QImage img(48, 40, QImage::Format_RGB32);
    img.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(3, 2, 19, 35);
    p.setBrush(QColor(0x00, 0x80, 0x00));
    p.drawRect(25, 2, 19, 35);
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace

frmCardSheet::frmCardSheet(int cellWidth, int cellHeight, QWidget* parent)
    : QDialog(parent), cellWidth_(cellWidth), cellHeight_(cellHeight)
{
    // Ends only by its buttons: no close box, no window menu.
    setDialogFrame(*this, QStringLiteral("Create card sheet"), px(5685), px(7380), Border::DialogNoCloseBox);

    Label1 = at(new QLabel(QStringLiteral("Columns"), this), twips(1080, 240, 4335, 255));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    picCol = at(new QWidget(this), twips(1080, 480, 4335, 375));
    auto* cols = new QButtonGroup(this);
    for (int i = 1; i <= 6; ++i) {
        // The column buttons are children of picCol, so their positions are relative to it. Their
        // 720-twip step matches the grid columns, and button i sits above grid column i.
        optCol[size_t(i)] = at(new QRadioButton(picCol), twips(240 + 720 * (i - 1), 120, 255, 255));
        optCol[size_t(i)]->setObjectName(QStringLiteral("optCol%1").arg(i));
        // The group id is the count itself, so idClicked passes the number of columns straight on.
        cols->addButton(optCol[size_t(i)], i);
    }
    Label2 = at(new QLabel(QStringLiteral("Rows"), this), twips(120, 3240, 495, 255));
    auto* rows = new QButtonGroup(this);
    for (int j = 1; j <= 8; ++j) {
        // The row buttons step 600 twips, like the grid rows that start at 960, so button j sits
        // to the left of grid row j.
        optRow[size_t(j)] = at(new QRadioButton(this), twips(720, 1200 + 600 * (j - 1), 255, 255));
        optRow[size_t(j)]->setObjectName(QStringLiteral("optRow%1").arg(j));
        rows->addButton(optRow[size_t(j)], j);
    }
    const QPixmap cell = cellPicture();
    for (int j = 1; j <= 8; ++j)
        for (int i = 1; i <= 6; ++i) {
            QLabel* img = at(new QLabel(this), twips(1080 + 720 * (i - 1), 960 + 600 * (j - 1), 720, 600));
            img->setPixmap(cell);
            // The key is 10 x row + column, so 11 to 86 are used and the array needs 87 slots;
            // keys whose column digit is 0 or 7 to 9 stay null.
            imgSheet[size_t(10 * j + i)] = img;
        }
    Label3 = at(new QLabel(QStringLiteral("Size:"), this), twips(1080, 6120, 495, 255));
    lblSize = at(new QLabel(this), twips(1680, 6120, 1935, 255));
    cmdOK = at(new QPushButton(QStringLiteral("OK"), this), twips(3120, 6840, 1095, 375));
    // OK is the default button, so Enter accepts the dialog.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdCancel = at(new QPushButton(QStringLiteral("Cancel"), this), twips(4320, 6840, 1095, 375));
    cmdCancel->setAutoDefault(false);

    QWidget* order[] = {optRow[1], optRow[2], optRow[3], optRow[4], optRow[5], optRow[6], optRow[7], optRow[8],
                        cmdCancel, cmdOK,     optCol[1], optCol[2], optCol[3], optCol[4], optCol[5], optCol[6]};
    // Each widget is chained to the next one, starting at k = 1: Tab goes down the rows, then
    // Cancel, OK and the columns.
    for (size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);

    connect(cols, &QButtonGroup::idClicked, this, [this](int i) { optCol_Click(i); });
    connect(rows, &QButtonGroup::idClicked, this, [this](int j) { optRow_Click(j); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmCardSheet::Form_Load()
{
    Columns = 2;
    Rows = 3;
    optCol[2]->setChecked(true);
    optRow[3]->setChecked(true);
    ShowHide();
}

void frmCardSheet::ShowHide()
{
    for (int j = 1; j <= 8; ++j)
        for (int i = 1; i <= 6; ++i)
            imgSheet[size_t(10 * j + i)]->setVisible(i <= Columns && j <= Rows);
    // With a 100 x 140 cell and 2 x 3 chosen, the text reads "200 x 420".
    lblSize->setText(QString::number(cellWidth_ * Columns) + QStringLiteral(" x ")
                     + QString::number(cellHeight_ * Rows));
}

void frmCardSheet::optCol_Click(int Index)
{
    Columns = Index;
    ShowHide();
}

void frmCardSheet::optRow_Click(int Index)
{
    Rows = Index;
    ShowHide();
}

void frmCardSheet::cmdOK_Click()
{
    // OK is set before done hides the dialog, so a caller that reads it afterwards sees the
    // answer.
    OK = true;
    done(QDialog::Accepted);
}

void frmCardSheet::cmdCancel_Click()
{
    OK = false;
    done(QDialog::Rejected);
}

// Escape and closing the window both come here, so they clear OK exactly as the Cancel button
// does.
void frmCardSheet::reject()
{
    cmdCancel_Click();
}

} // namespace vh::dialogs
