#pragma once
// "Change Fonts": the set's thirteen text fonts and the artist colour,
// chosen on sample cards of each kind. Every choice is written into the
// settings at once; Done only hides the dialog.

#include "dialogs/FormParts.h"
#include "document/Records.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <array>
#include <memory>
#include <vector>

namespace vh::render {
class CardPreviews;
}

namespace vh::dialogs {

class frmChangeFont : public QDialog {
    Q_OBJECT
public:
    explicit frmChangeFont(SetSettings& settings, QWidget* parent = nullptr);
    ~frmChangeFont() override;

    // The font that place `option` (0..4) of tab `tab` (1..4) changes; null
    // for a place the tab does not have.
    static FontRecord SetSettings::*fontOf(int tab, int option);

    void SetDemoFont();
    void ChooseFont(FontRecord& font);
    void ShowPreviewCard(int tab);
    void SetFontPlaces(int tab);

    // ---- handlers
    void Form_Load();
    void tbCard_Click();
    void cmdChangeFont_Click();
    void optFPlace_DblClick(int index);
    void cmdReset_Click();
    void picArtistColor_Click();
    void cmdDone_Click();

    int selectedTab() const { return tbCard->currentIndex() + 1; }
    // The option selected, 0..4 (-1 for none).
    int selectedPlace() const;

    // ---- controls
    QTabBar* tbCard;
    QFrame* tabBody;
    QWidget* fraFont;
    std::array<QRadioButton*, 5> optFPlace{};
    QPushButton* cmdChangeFont;
    QPushButton* cmdReset;
    Swatch* picArtistColor;
    QPushButton* cmdDone;
    // The sample cards: the card previews' layout with sample texts.
    std::unique_ptr<render::CardPreviews> samples;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildSamples();

    SetSettings& settings_;
};

} // namespace vh::dialogs
