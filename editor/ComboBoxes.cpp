// The editor's lists: card type, number, card back, start area, alignment,
// the four attributes, the character's back and the picture format. Every
// choice or typed text goes at once into the current record and its preview.
#include "editor/MainWindow.h"

#include "document/Paths.h"
#include "editor/EditorSupport.h"
#include "render/CardPreviews.h"
#include "render/PictureFile.h"
#include "render/PictureStore.h"
#include "render/Render.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace vh::editor {

namespace {

// While the list of an editable box is open the keyboard belongs to the
// list. What the user types still goes into the box's text, and so into
// the card, and the list marks the first item that begins with it; the
// arrows, Return and Escape keep moving, choosing and closing in the list.
class TypingIntoOpenList final : public QObject {
public:
    explicit TypingIntoOpenList(ComboBox* box) : QObject(box), box_(box), view_(box->view())
    {
        view_->installEventFilter(this);
    }

protected:
    // The list may go down with its box, so nothing but a shown list or a
    // key press touches the box.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != view_)
            return false;
        if (event->type() == QEvent::Show)
            opened_ = true;
        if (event->type() != QEvent::KeyPress || !box_->lineEdit())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (typesText(*key)) {
            // The first key after the list opened replaces the whole text.
            if (std::exchange(opened_, false))
                box_->selectAllText();
            QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                           ushort(key->count()));
            QCoreApplication::sendEvent(box_->lineEdit(), &copy);
            markTypedItem();
            return true;
        }
        // Return with no item marked closes the list and keeps the typed text.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && !box_->view()->currentIndex().isValid()) {
            box_->hidePopup();
            return true;
        }
        return false;
    }

private:
    static bool typesText(const QKeyEvent& key)
    {
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete)
            return true;
        const QString t = key.text();
        return !t.isEmpty() && t.at(0).isPrint();
    }

    void markTypedItem()
    {
        QAbstractItemView* list = box_->view();
        const int marked = box_->listIndex();
        if (marked < 0) {
            list->setCurrentIndex(QModelIndex());
            return;
        }
        const QModelIndex item = list->model()->index(marked, box_->modelColumn(), list->rootIndex());
        list->setCurrentIndex(item);
        list->scrollTo(item);
    }

    ComboBox* box_;
    QAbstractItemView* view_;
    bool opened_ = false;
};

// The type captions of the ordinary card's preview.
void showTypeCaptions(render::CardPreviews& p, const Card& c)
{
    p.lblType[0]->setCaption(c.TypeLeft);
    p.lblType[2]->setCaption(c.SubTypeLeft);
    p.lblType[1]->setCaption(c.TypeRight);
    p.lblType[3]->setCaption(c.SubTypeRight);
}

void takeType(Card& c, const CardType& t, int row)
{
    c.TypeIndex = Int16(row);
    c.TypeLeft = t.TypeLeft;
    c.SubTypeLeft = t.SubTypeLeft;
    c.TypeRight = t.TypeRight;
    c.SubTypeRight = t.SubTypeRight;
}

// The name of a back kind made from a picture file: the file's name up to its
// first dot (the whole name when that leaves nothing), on one line.
QString kindNameFromFile(const QString& path)
{
    const QString title = paths::filePart(path);
    const qsizetype dot = title.indexOf(QLatin1Char('.'));
    const QString name = dot > 0 ? title.left(dot) : title;
    return platform::lineBreaksAsBlanks(name);
}

// "User defined" is the last item of a back list, whatever a kind is called.
bool isUserDefinedItem(const ComboBox* box)
{
    return box->listIndex() >= 0 && box->listIndex() == box->listCount() - 1;
}

} // namespace

// ---------------------------------------------------------------- card type and number

void frmQDV::cboType_Change()
{
    if (set_.CurrentCard == 0 || FillingControls)
        return;
    Card* c = element(set_.Cards, set_.CurrentCard);
    if (!c)
        return;
    const int row = cboType->listIndex() + 1;
    if (const CardType* t = row >= 1 && row <= set_.NumCardTypes ? element(set_.CardTypes, row) : nullptr) {
        // The open list marks the type being typed: the card takes that type.
        takeType(*c, *t, row);
    } else {
        const QString own = cboType->text();
        c->TypeLeft = own;
        c->TypeRight = own;
        c->SubTypeLeft.clear();
        c->SubTypeRight.clear();
        c->TypeIndex = -1;
    }
    showTypeCaptions(pv(), *c);
}

void frmQDV::cboType_Click()
{
    if (set_.CurrentCard == 0 || FillingControls)
        return;
    Card* c = element(set_.Cards, set_.CurrentCard);
    const int row = cboType->listIndex() + 1;
    const CardType* t = row >= 1 && row <= set_.NumCardTypes ? element(set_.CardTypes, row) : nullptr;
    if (!c || !t)
        return;
    takeType(*c, *t, row);
    c->Number = QString::number(t->Number);
    showTypeCaptions(pv(), *c);
    const QString number = t->Number < 0 ? QString() : QString::number(t->Number);
    cboNumber->setText(number);
    // The box may already show that text; the card and its label follow all the same.
    if (c->Number != number)
        cboNumber_Change();
}

void frmQDV::cboNumber_Change()
{
    if (set_.CurrentCard == 0)
        return;
    const QString t = cboNumber->text();
    if (Card* c = element(set_.Cards, set_.CurrentCard))
        c->Number = t;
    pv().lblNumber->setCaption(t);
}

void frmQDV::cboNumber_Click() { cboNumber_Change(); }

// ---------------------------------------------------------------- card backs

void frmQDV::cboCardBack_Click()
{
    if (FillingControls)
        return;
    const int pos = cboCardBack->listIndex();
    if (pos < 0)
        return;
    Card* card = element(set_.Cards, set_.CurrentCard);
    // What the list goes back to when no kind is added.
    auto restoreSelection = [this, card] {
        FillingGuard filling(FillingControls);
        cboCardBack->setListIndex(card ? card->BackKind - 1 : -1);
    };

    if (isUserDefinedItem(cboCardBack)) {
        if (refuseFullList(set_.NumCardBackKinds)) {
            restoreSelection();
            return;
        }
        QString path;
        QImage picture;
        if (!choosePicture(QStringLiteral("Choose picture"), -1, path, picture)) {
            restoreSelection();
            return;
        }
        set_.NumCardBackKinds = Int16(set_.NumCardBackKinds + 1);
        set_.CardBackKinds.resize(size_t(set_.NumCardBackKinds) + 1);
        CardBackKind& kind = set_.CardBackKinds[size_t(set_.NumCardBackKinds)];
        kind.PicturePath = path;
        kind.Name = kindNameFromFile(path);
        kind.BuiltIn = false;
        // Item i stays kind i + 1: the new kind stands just before "User defined".
        cboCardBack->insertListItem(pos, kind.Name, 0);
        cboCardBack->setListIndex(pos);
        if (card)
            card->BackKind = Int16(pos + 1);
        return;
    }

    if (set_.CurrentCard < 1 || !card)
        return;
    const int k = pos + 1;
    const CardBackKind* kind = element(set_.CardBackKinds, k);
    if (!kind)
        return;
    auto& p = pv();
    if (kind->BuiltIn) {
        p.picBack->setPicture(render::store::imgCB(k - 1));
    } else {
        // A kind whose file cannot be read is chosen all the same; the back keeps its picture.
        const render::PictureLoad load = render::loadPicture(kind->PicturePath);
        if (load.ok())
            p.picBack->setPicture(load.image);
    }
    card->BackKind = Int16(k);
}

void frmQDV::cboCharacterCardback_Click()
{
    if (FillingControls || set_.CurrentCharacter == 0)
        return;
    CharacterCard* c = element(set_.Characters, set_.CurrentCharacter);
    const int pos = cboCharacterCardback->listIndex();
    if (!c || pos < 0)
        return;
    auto& p = pv();
    if (isUserDefinedItem(cboCharacterCardback)) {
        QString path;
        QImage picture;
        if (!choosePicture(QStringLiteral("Choose picture"), -1, path, picture)) {
            // The character keeps its back, and the list shows it again.
            FillingGuard filling(FillingControls);
            cboCharacterCardback->setListIndex(c->BackKind);
            return;
        }
        c->BackKind = Int16(pos);
        c->BackPicturePath = path;
        p.picCharacterBack->setPicture(picture);
        return;
    }
    c->BackKind = Int16(pos);
    c->BackPicturePath.clear();
    p.picCharacterBack->setPicture(render::store::imgChB(pos));
}

// ---------------------------------------------------------------- character

void frmQDV::cboStartArea_Change()
{
    if (set_.CurrentCharacter == 0 || FillingControls)
        return;
    const QString t = cboStartArea->text();
    if (CharacterCard* c = element(set_.Characters, set_.CurrentCharacter))
        c->StartArea = t;
    pv().lblStart->setCaption(t);
}

void frmQDV::cboStartArea_Click()
{
    if (set_.CurrentCharacter == 0 || FillingControls)
        return;
    // The region before the first dash never reaches the card.
    QString s = cboStartArea->text();
    const qsizetype dash = s.indexOf(QLatin1Char('-'));
    if (dash >= 0)
        s = s.mid(dash + 1);
    if (CharacterCard* c = element(set_.Characters, set_.CurrentCharacter))
        c->StartArea = s;
    pv().lblStart->setCaption(s);
}

void frmQDV::cboAlignment_Change()
{
    if (set_.CurrentCharacter == 0 || FillingControls)
        return;
    const QString t = cboAlignment->text();
    if (CharacterCard* c = element(set_.Characters, set_.CurrentCharacter))
        c->Alignment = t;
    pv().lblAlignment->setCaption(t);
}

void frmQDV::cboAlignment_Click() { cboAlignment_Change(); }

void frmQDV::cboCharAttr_Change(int index)
{
    if (index < 0 || index > 3)
        return;
    const QString t = cboCharAttr[size_t(index)]->text();
    render::DrawCharAttribute(pv(), Int16(index), t);
    CharacterCard* c = element(set_.Characters, set_.CurrentCharacter);
    if (!c)
        return;
    QString* fields[4] = {&c->Strength, &c->Craft, &c->Gold, &c->Lives};
    *fields[index] = t;
}

void frmQDV::cboCharAttr_Click(int index) { cboCharAttr_Change(index); }

// ---------------------------------------------------------------- set panel

void frmQDV::cboSaveFormat_Click()
{
    if (cboSaveFormat->listIndex() >= 0)
        set_.Settings.SaveFormat = Int16(cboSaveFormat->listIndex());
}

// ---------------------------------------------------------------- wiring

void connectComboBoxes(frmQDV& w)
{
    QObject::connect(w.cboType, &ComboBox::change, &w, &frmQDV::cboType_Change);
    QObject::connect(w.cboType, &ComboBox::click, &w, &frmQDV::cboType_Click);
    QObject::connect(w.cboNumber, &ComboBox::click, &w, &frmQDV::cboNumber_Click);
    QObject::connect(w.cboCardBack, &ComboBox::click, &w, &frmQDV::cboCardBack_Click);
    QObject::connect(w.cboStartArea, &ComboBox::click, &w, &frmQDV::cboStartArea_Click);
    QObject::connect(w.cboAlignment, &ComboBox::click, &w, &frmQDV::cboAlignment_Click);
    for (int i = 0; i < 4; ++i)
        QObject::connect(w.cboCharAttr[size_t(i)], &ComboBox::click, &w, [&w, i] { w.cboCharAttr_Click(i); });
    QObject::connect(w.cboCharacterCardback, &ComboBox::click, &w, &frmQDV::cboCharacterCardback_Click);
    // Typing replaces the whole text of a box that has just got the focus,
    // and reaches the text while the box's list is open.
    for (ComboBox* box : {w.cboType, w.cboNumber, w.cboStartArea, w.cboAlignment, w.cboCharAttr[0], w.cboCharAttr[1],
                          w.cboCharAttr[2], w.cboCharAttr[3]}) {
        QObject::connect(box, &ComboBox::gotFocus, box, &ComboBox::selectAllText);
        new TypingIntoOpenList(box);
    }
}

} // namespace vh::editor
