#pragma once
// "Customize Set": the set's own card back kinds and card types, and the
// defaults every new card gets. Every action changes the set at once; the
// dialog has no Cancel and Close only hides it. The main window loads it
// once and keeps it, so its tab and remembered folder last.

#include "dialogs/FormParts.h"
#include "document/CardSet.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include <functional>

namespace vh::dialogs {

class frmSetInfo : public QDialog {
    Q_OBJECT
public:
    // How the owner's shared file dialog answers a file request.
    using FileChooser = std::function<std::optional<platform::FileResult>(const platform::FileRequest&)>;

    frmSetInfo(CardSet& set, FileChooser chooseFile, QWidget* parent = nullptr);

    // Refills every list, both default selections, both pictures and the
    // background box from the set. Changes no set data (a default back kind
    // outside the list is taken as kind 1).
    void Initialize();

    static QString CardTypeNumberText(Int16 number);
    // A number text rounded half to even; -1 for no number or one outside 0..32767.
    static Int16 ParseCardTypeNumber(const QString& text);
    static void SelectAllText(QLineEdit* box);

    // A card outside the set that names rows by number (the editor's copy
    // buffer); a deletion re-points it with the set's cards.
    Card* heldCard = nullptr;
    // The remembered folder of the card back picture button.
    QString LastFolder;

    // ---- handlers
    void tabSet_Click();
    void lstCB_Click();
    void lstCB_DblClick();
    void cmdCBPic_Click();
    void cmdCBAdd_Click();
    void cmdCBDelete_Click();
    void cboCBDefault_Click();
    void txtCTName_LostFocus();
    void txtCTName2_LostFocus();
    void cmdCTAdd_Click();
    void cmdCTDelete_Click();
    void cboCTDefault_Click();
    void cmdBGPic_Click();
    void cmdClose_Click();

    // ---- controls
    QTabBar* tabSet;
    QFrame* tabBody;
    QWidget* fraCB;
    QWidget* fraCT;
    QWidget* fraBG;
    QPushButton* cmdClose;

    QListWidget* lstCB;
    QToolButton* cmdCBDelete;
    QLineEdit* txtCBName;
    QToolButton* cmdCBAdd;
    QLineEdit* txtCBPicture;
    QToolButton* cmdCBPic;
    QComboBox* cboCBDefault;
    PicturePanel* picCB;

    QLineEdit* txtCTName;
    QLineEdit* txtCTNameRev;
    QLineEdit* txtCTName2;
    QLineEdit* txtCTNameRev2;
    QLineEdit* txtCTNumber;
    QToolButton* cmdCTAdd;
    QListWidget* lstCT;
    QToolButton* cmdCTDelete;
    QComboBox* cboCTDefault;

    QLineEdit* txtBackground;
    QToolButton* cmdBGPic;
    PicturePanel* picBackground;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildCardBackFrame();
    void buildCardTypeFrame();
    void buildBackgroundFrame();
    void showBackKindPicture(int kind);
    std::optional<QString> choosePicture(const QString& initialDir);
    void clearCardTypeBoxes();

    CardSet& set_;
    FileChooser chooseFile_;
    bool filling_ = false;
};

} // namespace vh::dialogs
