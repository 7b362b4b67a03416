// The picture folders dialog: which paths each kind lists and changes, the
// rewriting of a path, ticks, and the folder box.

#include "DialogFixture.h"

#include "dialogs/frmPicPath.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>

namespace vh::test {
namespace {

using dialogs::frmPicPath;
using dialogs::PictureKind;

// Four paths of different shapes: one with a drive and backslashes, a bare file name, one with
// forward slashes, and an empty one. fourOfEach puts kPaths[i - 1] into record i, so record 4
// always has an empty path.
const QStringList kPaths = {QStringLiteral("C:\\pics\\old\\dragon.bmp"), QStringLiteral("dragon2.bmp"),
                            QStringLiteral("/home/u/a.bmp"), QString()};

class PicPathTest : public DialogFixture {
protected:
    // The form is scripted before the toolbar button is pressed, because the button shows it at
    // once and the gate hands that form to the scripted callback. Done is clicked after `user`, so
    // every change is applied before the call returns.
    void changePaths(std::function<void(frmPicPath&)> user)
    {
        onForm<frmPicPath>([user](frmPicPath& d) {
            user(d);
            d.cmdDone->click();
        });
        w().tbCardCreator_ButtonClick(QStringLiteral("changepicpath"));
    }

    // Four records of every kind, two own card back kinds; record i (1..4)
    // of each kind holds kPaths[i - 1] in every picture field.
    void fourOfEach()
    {
        cards(4);
        largeCards(4);
        characters(4);
        w().selectTab(1);
        // The two kinds are appended after the built-in ones, and the count is raised with them.
        // The lines below address them as 28 and 29.
        for (int n = 0; n < 2; ++n) {
            set().CardBackKinds.push_back(CardBackKind{QStringLiteral("OWN %1").arg(n), QString(), false});
            ++set().NumCardBackKinds;
        }
        // Records are counted from 1, so index 0 of each array is left untouched.
        for (int i = 1; i <= 4; ++i) {
            const QString& p = kPaths[i - 1];
            Card& c = set().Cards[size_t(i)];
            // Only two fields of each kind are set. A large card's BackgroundPath and a
            // character's back and background paths keep what the record was created with.
            c.PicturePath = c.BackgroundPath = p;
            LargeCard& l = set().LargeCards[size_t(i)];
            l.PicturePath = l.BackPicturePath = p;
            CharacterCard& h = set().Characters[size_t(i)];
            h.PicturePath = h.PiecePicturePath = p;
        }
        set().CardBackKinds[28].PicturePath = kPaths[0];
        set().CardBackKinds[29].PicturePath = kPaths[3];
    }

    // Every picture path of the set, in a fixed order.
    QStringList allPaths() const
    {
        // Reads window->set_ directly so it can stay const. The order is fixed, so two calls can
        // be compared entry by entry.
        QStringList out;
        const CardSet& s = window->set_;
        for (int i = 1; i <= s.NumCards; ++i)
            out << s.Cards[size_t(i)].PicturePath << s.Cards[size_t(i)].BackgroundPath;
        for (int i = 1; i <= s.NumLargeCards; ++i)
            out << s.LargeCards[size_t(i)].PicturePath << s.LargeCards[size_t(i)].BackPicturePath
                << s.LargeCards[size_t(i)].BackgroundPath;
        for (int i = 1; i <= s.NumCharacters; ++i)
            out << s.Characters[size_t(i)].PicturePath << s.Characters[size_t(i)].PiecePicturePath
                << s.Characters[size_t(i)].BackPicturePath << s.Characters[size_t(i)].BackgroundPath;
        for (int i = 1; i <= s.NumCardBackKinds; ++i)
            out << s.CardBackKinds[size_t(i)].PicturePath;
        return out;
    }

    // Maps a kind to the one field the dialog rewrites for it. Playing pieces are fields of
    // character records, large card backs of large card records, and card backgrounds of card
    // records.
    static QString field(const CardSet& s, PictureKind kind, int i)
    {
        const size_t k = size_t(i);
        switch (kind) {
        case PictureKind::Card: return s.Cards[k].PicturePath;
        case PictureKind::LargeCard: return s.LargeCards[k].PicturePath;
        case PictureKind::Character: return s.Characters[k].PicturePath;
        case PictureKind::CardBack: return s.CardBackKinds[k].PicturePath;
        case PictureKind::PlayingPiece: return s.Characters[k].PiecePicturePath;
        case PictureKind::LargeCardBack: return s.LargeCards[k].BackPicturePath;
        case PictureKind::CardBackground: return s.Cards[k].BackgroundPath;
        }
        // Reached only for a value outside the seven enumerators.
        return {};
    }
};

TEST_F(PicPathTest, MovingPathsRewritesOnlyTheTickedPathsOfTheChosenKind)
{
    // The expected paths after a move into /srv/art: each keeps its file name, and the empty one
    // stays empty.
    const QStringList moved = {QStringLiteral("/srv/art/dragon.bmp"), QStringLiteral("/srv/art/dragon2.bmp"),
                               QStringLiteral("/srv/art/a.bmp"), QString()};
    // Kinds 0 to 6 are both PictureKind values and indices into optCard.
    for (int kind = 0; kind < 7; ++kind) {
        SCOPED_TRACE(kind);
        // A fresh window for each kind, so a move made for one kind cannot show up in the next
        // round's count of changes.
        window.reset();
        window = std::make_unique<editor::frmQDV>();
        window->Form_Load(QString());
        fourOfEach();
        const QStringList before = allPaths();
        const auto pk = PictureKind(kind);
        changePaths([&](frmPicPath& d) {
            d.optCard[size_t(kind)]->click();
            // Only the own card back kinds are listed, keyed by "C" and their number. Kind 29 is
            // listed even though its path is empty, and all rows are ticked.
            if (pk == PictureKind::CardBack) {
                ASSERT_EQ(d.model->rowCount(), 2);
                EXPECT_EQ(d.model->key(0), QStringLiteral("C28"));
                EXPECT_EQ(d.model->key(1), QStringLiteral("C29"));
                d.cmdSelectAll->click();
            } else {
                // One row per record, the empty-path record 4 included, with the path in column 1.
                ASSERT_EQ(d.model->rowCount(), 4);
                EXPECT_EQ(d.model->index(0, 1).data().toString(), kPaths[0]);
                // Rows 1, 2 and 4 ticked as a user does, with the row's box.
                for (int r : {0, 1, 3})
                    d.model->setData(d.model->index(r, 0), Qt::Checked, Qt::CheckStateRole);
            }
            // Odd kinds get the folder without a trailing slash, and both forms must yield the
            // same moved paths, so the separator is added only when it is missing.
            d.txtNewPath->setText(kind % 2 ? QStringLiteral("/srv/art/") : QStringLiteral("/srv/art"));
            QTest::keyClick(d.txtNewPath, Qt::Key_Return);   // Change path is the default button
            // A change leaves no row ticked, and the path listed in row 0 shows its new value.
            for (int r = 0; r < d.model->rowCount(); ++r)
                EXPECT_FALSE(d.model->ticked(r));
            EXPECT_EQ(d.model->index(0, 1).data().toString(), moved[0]);
        });
        if (pk == PictureKind::CardBack) {
            EXPECT_EQ(set().CardBackKinds[28].PicturePath, moved[0]);
            EXPECT_EQ(set().CardBackKinds[29].PicturePath, QString());
        } else {
            EXPECT_EQ(field(set(), pk, 1), moved[0]);
            EXPECT_EQ(field(set(), pk, 2), moved[1]);
            EXPECT_EQ(field(set(), pk, 3), kPaths[2]);   // not ticked
            EXPECT_EQ(field(set(), pk, 4), QString());   // empty stays empty
        }
        // Nothing but the chosen field moved.
        const QStringList after = allPaths();
        // Counts changed fields across the whole set. For card backs only kind 28 moves, since 29
        // is empty. For the other kinds records 1 and 2 move, 3 is not ticked and 4 is empty,
        // giving 2.
        int changed = 0;
        for (int i = 0; i < before.size(); ++i)
            changed += before[i] != after[i] ? 1 : 0;
        EXPECT_EQ(changed, pk == PictureKind::CardBack ? 1 : 2) << "kind " << kind;
        // Every scripted answer must have been used; the script is then cleared for the next
        // round.
        dialogs.expectAllUsed();
        dialogs.clear();
    }
}

TEST_F(PicPathTest, PathRewriting)
{
    // Each case gives a path, a folder and the expected result.
    struct Case { const char* path; const char* folder; const char* result; };
    // The file name is what follows the last slash or backslash, whichever comes later, so
    // "/home/u/x\\y.bmp" gives "y.bmp". The folder is prepended as written, and an empty path
    // stays empty.
    const Case cases[] = {
        {"C:\\pics\\old\\dragon.bmp", "D:\\art\\", "D:\\art\\dragon.bmp"},
        {"dragon.bmp", "/srv/art/", "/srv/art/dragon.bmp"},
        {"C:/pics/dragon.bmp", "/srv/art/", "/srv/art/dragon.bmp"},
        {"/home/u/x\\y.bmp", "art/", "art/y.bmp"},
        {"", "/srv/art/", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmPicPath::moveToFolder(QString::fromLatin1(c.path), QString::fromLatin1(c.folder)),
                  QString::fromLatin1(c.result))
            << c.path;
}

TEST_F(PicPathTest, OpensFreshOnCardsAndAnEmptyFolderChangesNothing)
{
    cards(2);
    set().Cards[1].PicturePath = kPaths[0];
    // The record exists but the count is set to 0, so the large card kind must list nothing: the
    // dialog goes by the count, not by the array.
    largeCards(1);
    set().NumLargeCards = 0;   // a kind with no records
    w().selectTab(1);
    changePaths([&](frmPicPath& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Change picture path"));
        EXPECT_EQ(d.size(), QSize(658, 467));
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(d.cmdChange->isDefault());
        EXPECT_EQ(d.lviewPath->geometry(), QRect(8, 64, 641, 313));
        EXPECT_EQ(d.lviewPath->header()->sectionSize(0), 100);
        EXPECT_EQ(d.lviewPath->header()->sectionSize(1), 200);
        EXPECT_EQ(d.model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Picture"));
        EXPECT_TRUE(d.optCard[0]->isChecked());
        EXPECT_TRUE(d.txtNewPath->text().isEmpty());
        ASSERT_EQ(d.model->rowCount(), 2);
        EXPECT_EQ(d.model->index(0, 0).data().toString(), QStringLiteral("CARD 1"));
        d.cmdSelectAll->click();
        d.cmdChange->click();   // no folder: nothing, the ticks stay
        EXPECT_TRUE(d.model->ticked(0) && d.model->ticked(1));
        // Browse: a chosen folder fills the box, a cancelled one keeps it.
        dialogs.folder(QStringLiteral("/srv/new/"));
        d.cmdBrowse->click();
        EXPECT_EQ(d.txtNewPath->text(), QStringLiteral("/srv/new/"));
        dialogs.folder(std::nullopt);
        d.cmdBrowse->click();
        EXPECT_EQ(d.txtNewPath->text(), QStringLiteral("/srv/new/"));
        // Another kind clears the ticks; a kind without records lists nothing.
        d.optCard[1]->click();
        EXPECT_EQ(d.model->rowCount(), 0);
        d.optCard[0]->click();
        EXPECT_FALSE(d.model->ticked(0));
        // The dialog has no close button, and Escape does not hide it.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(set().Cards[1].PicturePath, kPaths[0]);
    // Entry 0 of the record is the form itself, so entry 1 is the first folder request.
    EXPECT_EQ(dialogs.requests()[1].title, QStringLiteral("Choose a directory from the list."));
}

// Each line break, whether "\r\n" or "\n", becomes one blank, so "/srv/night\r\nart\n" becomes
// "/srv/night art ". The card's file name "wolf.bmp" is then joined to that folder with a slash.
TEST_F(PicPathTest, AFolderPastedOnSeveralLinesIsTakenOnOne)
{
    set().Cards[1].PicturePath = QStringLiteral("C:\\old\\wolf.bmp");
    changePaths([&](frmPicPath& d) {
        d.cmdSelectAll->click();
        d.txtNewPath->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("/srv/night\r\nart\n"));
        QTest::keyClick(d.txtNewPath, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.txtNewPath->text(), QStringLiteral("/srv/night art "));
        d.cmdChange->click();
    });
    EXPECT_EQ(set().Cards[1].PicturePath, QStringLiteral("/srv/night art /wolf.bmp"));
}

TEST_F(PicPathTest, MovedPicturesAreShownAndSaved)
{
    // A real file is written at the moved place so the preview can load it after the move.
    QDir(tmp.path()).mkdir(QStringLiteral("new"));
    const QString moved = picture(QStringLiteral("new/wolf.bmp"), QColor(0, 0, 250), 139, 105);
    set().Cards[1].PicturePath = QStringLiteral("C:\\old\\wolf.bmp");
    // Card 1 is shown first. After the dialog closes, the preview shows the moved picture's
    // colour, and the saved document keeps the new path.
    w().ShowCard(1);
    changePaths([&](frmPicPath& d) {
        d.cmdSelectAll->click();
        d.txtNewPath->setText(tmp.path() + QStringLiteral("/new"));
        d.cmdChange->click();
    });
    EXPECT_EQ(set().Cards[1].PicturePath, moved);
    EXPECT_EQ(pv().picImage->Picture().pixelColor(3, 3), QColor(0, 0, 250));
    EXPECT_EQ(savedAndReopened().Cards[1].PicturePath, moved);
}

} // namespace
} // namespace vh::test
