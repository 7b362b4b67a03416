#pragma once
// The main window: set panel, toolbar, card-kind tabs, the four editor
// frames and the card previews. Every control is a public member under the
// name the rest of the program knows it by, so tests and the output can
// drive the window through its handlers.

#include "document/CardSet.h"
#include "editor/CommonDialog.h"
#include "editor/Controls.h"
#include "output/EditorHooks.h"

#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QGroupBox;
class QFrame;

namespace vh::render {
class CardPreviews;
}
namespace vh::dialogs {
class frmSetInfo;
}

namespace vh::editor {

// True while a show procedure fills the editor; false again on every way out.
class FillingGuard {
public:
    explicit FillingGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FillingGuard() { flag_ = false; }
    FillingGuard(const FillingGuard&) = delete;
    FillingGuard& operator=(const FillingGuard&) = delete;
private:
    bool& flag_;
};

class frmQDV : public QWidget, public output::EditorHooks {
    Q_OBJECT
public:
    explicit frmQDV(QWidget* parent = nullptr);
    ~frmQDV() override;

    // Start-up: a new set, then the document named by the command line.
    void Form_Load(const QString& commandLine);
    // The command-line text as the path of a document: one pair of
    // enclosing quotation marks is removed.
    static QString documentPathFromCommandLine(const QString& commandLine);

    // ---- set commands
    void NewSet();
    bool DoOpenKBX(const QString& path);
    void OpenSet();
    bool SaveSet();   // true when the set was written
    void ExportSetAsText();
    void CustomizeSet();
    void ChooseFont(FontRecord& font);

    // ---- lists
    void FillCardTypeList();
    void FillCardBackList();
    void FillCharacterBackList();
    void FillStartAreaList();
    static const QStringList& startAreas();

    // ---- show procedures (true when the card was drawn)
    void ShowSetSettings();
    bool ShowCard(int index) override;
    bool ShowLargeCard(int index) override;
    bool ShowCharacter(int index) override;
    bool ShowNewCardBack(int index) override;
    void CardSizeSwitch(int kind);

    // ---- toolbar, tabs, keys
    void tbCardCreator_ButtonClick(const QString& key);
    void tbCard_Click();
    int selectedTabIndex() const { return tbCard->currentIndex() + 1; }
    // Selects a tab; with runHandler as a user's click does (tbCard_Click).
    void selectTab(int index, bool runHandler = true);
    void Form_KeyDown(int keyCode, int shift);
    void ShowHelp();
    // "Save current set?" before Exit, the close box, New and Open; true when
    // the set on screen may go (saved, or the user said No).
    bool askSaveCurrentSet();
    bool exitRequested() const { return exiting_; }
    // Where the card sheets cut a card out of a picture of the whole window;
    // set by every repaint.
    int CaptureX = 0;
    int CaptureY = 0;

    // ---- handlers
    void hsbCard_Change();
    void hsbCardLarge_Change();
    void hsbCharacter_Change();
    void hsbNewCardBack_Change();
    void hsbCard_Scroll();
    void hsbCardLarge_Scroll();
    void hsbCharacter_Scroll();
    void hsbNewCardBack_Scroll();

    void cmdCardAdd_Click();
    void cmdCardAddLarge_Click();
    void cmdCharacterAdd_Click();
    void cmdCardDelete_Click();
    void cmdCardDeleteLarge_Click();
    void cmdCharacterDelete_Click();
    void cmdNewCardBackAdd_Click();
    void cmdNewCardBackDelete_Click();

    void txtTitle_Change();
    void txtArtist_Change();
    void txtBold_Change();
    void txtInfo_Change();
    void txtTitleLarge_Change();
    void txtInfoLarge_Change();
    void txtCharName_Change();
    void txtSpecialAbilities_Change();
    void txtNewCardBackName_Change();
    void txtBackText_Change();
    void txtSetname_Change();
    void txtFilenamePrefix_Change();
    void udCopy_Change();
    void udCopyLarge_Change();

    void cboNumber_Change();
    void cboStartArea_Change();
    void cboAlignment_Change();
    void cboCharAttr_Change(int index);
    void cboSaveFormat_Click();

    void chkShowBackLarge_Click();
    void chkShowCharacterBack_Click();
    void chkShowPlayingPiece_Click();
    void chkAutonumber_Click();
    void chkFileNr_Click();
    void chkNoBack_Click();
    void chkReplaceSpace_Click();

    void cmdSymbol_Click();
    void cmdSaveTo_Click();
    void lblSetName_Click();
    // The picture dialog of the get buttons with remembered folder
    // `folderIndex` (0..9; -1: none). The chosen file is loaded first: false,
    // with nothing remembered, when cancelled or when it is not a picture.
    bool choosePicture(const QString& title, int folderIndex, QString& path, QImage& picture);
    // The get buttons' common path: choosePicture for `field` of the record at
    // `index` of `list`; the chosen file is stored there and named in
    // `pathBox`. Nothing without such a record or a chosen picture.
    template <class Record>
    std::optional<QImage> choosePictureFor(std::vector<Record>& list, int index, QString Record::*field,
                                           const QString& title, int folderIndex, TextBox* pathBox);

    // ---- picture placement, frame handles, copy and paste, statistics
    // Mouse handlers take the button mask (1 left, 2 right, 4 middle), the
    // Shift/Ctrl/Alt mask and the position in twips relative to the control.
    void picImage_MouseDown(int button, int shift, double x, double y);
    void picImage_MouseMove(int button, int shift, double x, double y);
    void picImage_KeyDown(int keyCode, int shift);
    void picImageLarge_MouseDown(int button, int shift, double x, double y);
    void picImageLarge_MouseMove(int button, int shift, double x, double y);
    void picImageLarge_KeyDown(int keyCode, int shift);
    void picImageCharacter_MouseDown(int button, int shift, double x, double y);
    void picImageCharacter_MouseMove(int button, int shift, double x, double y);
    void picImageCharacter_KeyDown(int keyCode, int shift);
    void picPlayingPieceImage_MouseDown(int button, int shift, double x, double y);
    void picPlayingPieceImage_MouseMove(int button, int shift, double x, double y);
    void picPlayingPieceImage_KeyDown(int keyCode, int shift);
    void lblPicSize_MouseDown(int button, int shift, double x, double y);
    void lblPicSize_MouseMove(int button, int shift, double x, double y);
    void lblPicSizeLarge_MouseDown(int button, int shift, double x, double y);
    void lblPicSizeLarge_MouseMove(int button, int shift, double x, double y);
    void lblPicSizeCharacter_MouseDown(int button, int shift, double x, double y);
    void lblPicSizeCharacter_MouseMove(int button, int shift, double x, double y);
    void connectPlacementHandlers();
    void CopyCard();
    void PasteCard();
    void Statistics();
    qint32 DragX = 0;   // twips; wide enough for a press anywhere on a very large picture
    qint32 DragY = 0;
    qint32 SizeGrabX = 0;   // pixels
    qint32 SizeGrabY = 0;

    // ---- card editors (begin)
    // Connects the card frames' controls to their handlers.
    void connectCardHandlers();
    // ---- card editors (end)

    // ---- dialogs (DialogCommands.cpp)
    void ChangeFonts();
    void ChangePicturePath();
    void ShowAbout();
    void cmdSort_Click();
    void cmdSortLarge_Click();
    void cmdSortCharacter_Click();
    void connectDialogHandlers();
    // The set customisation dialog: loaded on first use, then kept.
    dialogs::frmSetInfo* frmSetInfo = nullptr;

    // ---- field handlers: lists, check boxes, picture, colour and font buttons, preview fonts
    void cboType_Change(); void cboType_Click(); void cboNumber_Click(); void cboCardBack_Click();
    void cboStartArea_Click(); void cboAlignment_Click(); void cboCharAttr_Click(int index);
    void cboCharacterCardback_Click();
    void chkOneLine_Click(); void chkShowPicture_Click(); void chkFrame_Click(); void chkResize_Click();
    void chkShowPictureLarge_Click(); void chkFrameLarge_Click(); void chkResizeLarge_Click();
    void chkShowPictureCharacter_Click(); void chkFrameCharacter_Click(); void chkNewBackPicture_Click();
    void cmdGetPic_Click(); void cmdGetCharPic_Click(); void cmdBackPic_Click(); void cmdBackPicLarge_Click();
    void cmdBackCharPic_Click(); void cmdCardbackLarge_Click(); void cmdGetNewBackPicture_Click();
    void cmdGetPicLarge_Click(); void cmdGetPlayingPiecePic_Click();
    void cmdDelPic_Click(); void cmdDelPicLarge_Click(); void cmdDelCharPic_Click(); void cmdDelPlayingPiecePic_Click();
    void cmdDelBackPic_Click(); void cmdDelBackPicLarge_Click(); void cmdDelBackCharPic_Click();
    void cmdDelCardbackLarge_Click(); void cmdDelNewBackPicture_Click(); void cmdDelSymbol_Click();
    void cmdColour_Click(); void cmdColourLarge_Click(); void picColour_Click(); void cmdColor_Click();
    void cmdFrameColor_Click(); void cmdNewBackColor_Click(); void cmdFontColor_Click(); void cmdBackTextFont_Click();
    void lblType_DblClick(int index); void lblNumber_DblClick(); void lblTitle_DblClick(); void lblBold_DblClick();
    void lblInformation_DblClick(); void lblAutonumber_DblClick(); void lblTitleLarge_Click();
    void lblInformationLarge_Click(); void lblCharacter_Click(); void lblSpecialTitle_Click(); void lblSpecial_Click();
    void lblAlignmentTitle_Click(); void lblAlignment_Click(); void lblStartTitle_Click(); void lblStart_Click();
    void lblPlayingPieceName_Click();

    // ---- output hooks
    CardSet& cardSet() override { return set_; }
    output::Tab selectedTab() const override { return output::Tab(selectedTabIndex()); }
    void DrawNewCardBack(int index) override;
    QImage cardSurface() override;
    QImage pieceSurface() override;
    QImage cardBackPicture() override;
    QImage largeBackPicture() override;
    QImage characterBackPicture() override;
    void repaintNow() override;
    void setBusy(bool busy) override;
    std::optional<platform::FileResult> chooseSaveFile(const platform::FileRequest& request) override;

    // ---- state
    CardSet set_;
    Card CopiedCard;
    LargeCard CopiedLargeCard;
    CharacterCard CopiedCharacter;
    // Which buffers a Copy has filled: an empty buffer is never pasted.
    bool CopiedCardFilled = false, CopiedLargeCardFilled = false, CopiedCharacterFilled = false;
    bool FillingControls = false;
    std::array<QString, 10> LastFolder;
    CommonDialog dlgQDV;
    CommonDialog dlgNewBackColor;

    // ---- controls
    QToolBar* tbCardCreator = nullptr;
    QTabBar* tbCard = nullptr;
    QFrame* tabBody = nullptr;

    QGroupBox* fraSet = nullptr;
    QLabel* lblSetName = nullptr;
    TextBox* txtSetname = nullptr;
    TextBox* txtSymbol = nullptr;
    QToolButton* cmdSymbol = nullptr;
    QToolButton* cmdDelSymbol = nullptr;
    CheckBox* chkAutonumber = nullptr;
    TextBox* txtSaveTo = nullptr;
    QToolButton* cmdSaveTo = nullptr;
    TextBox* txtFilenamePrefix = nullptr;
    CheckBox* chkNoBack = nullptr;
    CheckBox* chkFileNr = nullptr;
    CheckBox* chkReplaceSpace = nullptr;
    ComboBox* cboSaveFormat = nullptr;

    QWidget* fraCard = nullptr;
    TextBox* txtTitle = nullptr;
    ComboBox* cboType = nullptr;
    CheckBox* chkOneLine = nullptr;
    ComboBox* cboNumber = nullptr;
    TextBox* txtPicture = nullptr;
    QToolButton* cmdGetPic = nullptr;
    QToolButton* cmdDelPic = nullptr;
    CheckBox* chkShowPicture = nullptr;
    QLabel* lblPicDim = nullptr;
    CheckBox* chkFrame = nullptr;
    CheckBox* chkResize = nullptr;
    TextBox* txtArtist = nullptr;
    TextBox* txtBold = nullptr;
    MultiTextBox* txtInfo = nullptr;
    TextBox* txtBackground = nullptr;
    QToolButton* cmdBackPic = nullptr;
    QToolButton* cmdDelBackPic = nullptr;
    ComboBox* cboCardBack = nullptr;
    Swatch* picColour = nullptr;
    QToolButton* cmdColour = nullptr;
    TextBox* txtCopy = nullptr;
    UpDown* udCopy = nullptr;
    QToolButton* cmdCardAdd = nullptr;
    QToolButton* cmdCardDelete = nullptr;
    QLabel* lblCurrentCard = nullptr;
    HScrollBar* hsbCard = nullptr;
    QToolButton* cmdSort = nullptr;
    QLabel* lblCardTitle = nullptr;

    QWidget* fraLargeCard = nullptr;
    TextBox* txtTitleLarge = nullptr;
    TextBox* txtPictureLarge = nullptr;
    QToolButton* cmdGetPicLarge = nullptr;
    QToolButton* cmdDelPicLarge = nullptr;
    CheckBox* chkShowPictureLarge = nullptr;
    QLabel* lblPicDimLarge = nullptr;
    CheckBox* chkFrameLarge = nullptr;
    CheckBox* chkResizeLarge = nullptr;
    MultiTextBox* txtInfoLarge = nullptr;
    TextBox* txtBackgroundLarge = nullptr;
    QToolButton* cmdBackPicLarge = nullptr;
    QToolButton* cmdDelBackPicLarge = nullptr;
    TextBox* txtCardbackLarge = nullptr;
    QToolButton* cmdCardbackLarge = nullptr;
    QToolButton* cmdDelCardbackLarge = nullptr;
    CheckBox* chkShowBackLarge = nullptr;
    Swatch* picColourLarge = nullptr;
    QToolButton* cmdColourLarge = nullptr;
    TextBox* txtCopyLarge = nullptr;
    UpDown* udCopyLarge = nullptr;
    QToolButton* cmdCardAddLarge = nullptr;
    QToolButton* cmdCardDeleteLarge = nullptr;
    QLabel* lblCurrentCardLarge = nullptr;
    HScrollBar* hsbCardLarge = nullptr;
    QToolButton* cmdSortLarge = nullptr;
    QLabel* lblCardTitleLarge = nullptr;

    QWidget* fraCharacter = nullptr;
    TextBox* txtCharName = nullptr;
    ComboBox* cboStartArea = nullptr;
    ComboBox* cboAlignment = nullptr;
    std::array<ComboBox*, 4> cboCharAttr{};
    TextBox* txtPictureCharacter = nullptr;
    QToolButton* cmdGetCharPic = nullptr;
    QToolButton* cmdDelCharPic = nullptr;
    QLabel* lblPicDimChar = nullptr;
    CheckBox* chkShowPictureCharacter = nullptr;
    CheckBox* chkFrameCharacter = nullptr;
    TextBox* txtBackgroundCharacter = nullptr;
    QToolButton* cmdBackCharPic = nullptr;
    QToolButton* cmdDelBackCharPic = nullptr;
    ComboBox* cboCharacterCardback = nullptr;
    CheckBox* chkShowCharacterBack = nullptr;
    TextBox* txtPlayingPiece = nullptr;
    QToolButton* cmdGetPlayingPiecePic = nullptr;
    QToolButton* cmdDelPlayingPiecePic = nullptr;
    QLabel* lblPicDimPlay = nullptr;
    CheckBox* chkShowPlayingPiece = nullptr;
    MultiTextBox* txtSpecialAbilities = nullptr;
    QToolButton* cmdCharacterAdd = nullptr;
    QToolButton* cmdCharacterDelete = nullptr;
    QLabel* lblCurrentCardCharacter = nullptr;
    HScrollBar* hsbCharacter = nullptr;
    QToolButton* cmdSortCharacter = nullptr;
    QLabel* lblChar = nullptr;

    QWidget* fraCardBack = nullptr;
    TextBox* txtNewCardBackName = nullptr;
    MultiTextBox* txtBackText = nullptr;
    QToolButton* cmdBackTextFont = nullptr;
    Swatch* picFontColor = nullptr;
    QToolButton* cmdFontColor = nullptr;
    Swatch* picInnerColor = nullptr;
    QToolButton* cmdColor = nullptr;
    Swatch* picFrameColor = nullptr;
    QToolButton* cmdFrameColor = nullptr;
    Swatch* picNewBackColor = nullptr;
    QToolButton* cmdNewBackColor = nullptr;
    CheckBox* chkNewBackPicture = nullptr;
    TextBox* txtNewBackPicture = nullptr;
    QToolButton* cmdGetNewBackPicture = nullptr;
    QToolButton* cmdDelNewBackPicture = nullptr;
    QToolButton* cmdNewCardBackAdd = nullptr;
    QToolButton* cmdNewCardBackDelete = nullptr;
    QLabel* lblCurrentNewCardBack = nullptr;
    HScrollBar* hsbNewCardBack = nullptr;

    // The card previews, the back boxes and the off-screen surfaces.
    std::unique_ptr<render::CardPreviews> previews;
    render::CardPreviews& pv() { return *previews; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void buildToolbar();
    void buildSetPanel();
    void buildCardFrame();
    void buildLargeFrame();
    void buildCharacterFrame();
    void buildCardBackFrame();
    void connectHandlers();
    void layOutInformation();
    void showDrawError(const QString& what, const QString& detail);
    // Fills a file box from a path: file part, whole path as tool tip; an
    // empty path empties the box and keeps the tool tip.
    static void showPathIn(TextBox* box, const QString& path);
    void placeSymbols();

    // The name the save dialog proposes.
    QString saveProposal() const;

    bool exiting_ = false;
    // The file the set was opened from or last saved to; empty for a new set.
    QString documentPath_;
    // The key press last handed to Form_KeyDown and the control it has reached.
    struct KeyPressSeen {
        const QEvent* event = nullptr;
        quint64 time = 0;
        QPointer<QWidget> at;
    } keyPressSeen_;
};

} // namespace vh::editor
