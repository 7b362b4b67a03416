// The toolbar's pages, print and sheet commands through the main window:
// the buttons, and each command drawing from the window's own previews.

#include "WindowFixture.h"

#include "dialogs/frmCardSheet.h"
#include "output/Printing.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <vector>

namespace vh::test {
namespace {

// Fixture whose SetUp saves output into the temp folder under the set name "Heroes", which the
// expected file names below depend on.
class OutputKeys : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        set().Settings.SaveTo = tmp.path() + QLatin1Char('/');
        set().Settings.SetName = QStringLiteral("Heroes");
    }
    // Object names of the toolbar actions in order; separators are skipped so neighbouring buttons
    // sit next to each other in the list.
    QStringList keys() const
    {
        QStringList out;
        for (QAction* a : window->tbCardCreator->actions())
            if (!a->isSeparator())
                out << a->objectName();
        return out;
    }
};

TEST_F(OutputKeys, CardSheetsHaveAButtonAfterCreateAllCards)
{
    const QStringList k = keys();
    const qsizetype at = k.indexOf(QStringLiteral("createsheet"));
    ASSERT_GT(at, 0);
    EXPECT_EQ(k[at - 1], QStringLiteral("createall"));
    EXPECT_EQ(k[at + 1], QStringLiteral("html"));
    QAction* button = window->tbCardCreator->findChild<QAction*>(QStringLiteral("createsheet"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Create cardsheets"));
    EXPECT_FALSE(button->icon().isNull());

    // The button runs the command of the selected tab.
    dialogs.form([](QDialog& f) {
        auto& d = static_cast<dialogs::frmCardSheet&>(f);
        d.optCol[1]->click();
        d.optRow[1]->click();
        d.cmdOK->click();
    });
    button->trigger();
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("1 cardsheet is created."));
    EXPECT_EQ(QImage(tempPath(QStringLiteral("Heroes Sheet 1.bmp"))).size(), QSize(304, 256));
}

TEST_F(OutputKeys, LargeCardSheetsComeFromTheShownPreviewNotTheScreen)
{
    // Two large cards with one copy each, so one sheet holds exactly two cells.
    largeCards(2);
    set().LargeCards[1].Copies = 1;
    set().LargeCards[2].Copies = 1;
    set().Settings.SaveFormat = 0;
    dialogs.form([](QDialog& f) { static_cast<dialogs::frmCardSheet&>(f).cmdOK->click(); });
    w().tbCardCreator_ButtonClick(QStringLiteral("createsheet"));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("1 large cardsheet is created."));
    QImage sheet(tempPath(QStringLiteral("Heroes Sheet Large 1.bmp")));
    ASSERT_EQ(sheet.size(), QSize(1216, 768));
    // Each cell holds what the window draws for its card.
    EXPECT_EQ(set().CurrentLargeCard, 1);
    for (int i : {1, 2}) {
        w().ShowLargeCard(i);
        // Cell i starts at x = 1 + 608 × (i - 1), so card 2 starts at x 609; the preview is
        // converted to RGB32 to compare it with the sheet.
        EXPECT_EQ(sheet.copy(1 + 608 * (i - 1), 1, 302, 254), w().cardSurface().convertToFormat(QImage::Format_RGB32))
            << i;
    }
}

// Looks at the large card preview whenever a message box comes up.
class PreviewWatch : public platform::Dialogs {
public:
    // Installs itself as the dialogs at construction and puts the previous ones back when
    // destroyed; copying is deleted so that install and restore happen once.
    PreviewWatch(platform::Dialogs* to, std::function<void()> look) : to_(to), look_(std::move(look))
    {
        previous_ = platform::installDialogs(this);
    }
    ~PreviewWatch() override { platform::installDialogs(previous_); }
    PreviewWatch(const PreviewWatch&) = delete;
    PreviewWatch& operator=(const PreviewWatch&) = delete;

    platform::Answer message(const platform::MessageRequest& r) override
    {
        // The look runs before the answer, so it sees the preview while the message is still up.
        look_();
        return to_->message(r);
    }
    std::optional<platform::FileResult> chooseFile(const platform::FileRequest& r) override
    {
        return to_->chooseFile(r);
    }
    std::optional<quint32> chooseColor(quint32 c, const QString& t) override { return to_->chooseColor(c, t); }
    int showModal(QDialog& form) override { return to_->showModal(form); }
    std::unique_ptr<platform::Waiting> showWaiting(const platform::WaitRequest& r) override
    {
        return to_->showWaiting(r);
    }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& f, const QString& t) override
    {
        return to_->chooseFont(f, t);
    }
    std::optional<QString> chooseFolder(const QString& p) override { return to_->chooseFolder(p); }
    std::optional<QString> inputText(const QString& p, const QString& t, const QString& d) override
    {
        return to_->inputText(p, t, d);
    }

private:
    platform::Dialogs* to_;
    std::function<void()> look_;
    platform::Dialogs* previous_ = nullptr;
};

TEST_F(OutputKeys, TheLargePreviewKeepsItsTextsWhileTheRunIsReported)
{
    largeCards(3);
    set().Settings.SaveFormat = 0;
    set().LargeCards[2].Information = QStringLiteral("Breathes fire.");
    // The scroll bar selects card 2, the card the preview should still show after the run.
    w().hsbCardLarge->setValue(2);
    const QImage before = pv().picCardLarge->grab().toImage();
    ASSERT_EQ(pv().lblTitleLarge->Caption(), QStringLiteral("LARGE CARD 2"));
    struct Look {
        QImage preview;
        QString title;
        QString information;
        QRect titleAt;
        bool titleShown = false;
    };
    std::vector<Look> looks;
    const QRect titleAt = pv().lblTitleLarge->geometry();
    PreviewWatch watch(&dialogs, [&] {
        looks.push_back({pv().picCardLarge->grab().toImage(), pv().lblTitleLarge->Caption(),
                         pv().lblInformationLarge->Caption(), pv().lblTitleLarge->geometry(),
                         pv().lblTitleLarge->isVisibleTo(pv().picCardLarge)});
    });
    // Runs the large-card creation from the toolbar; the watch records the preview once, when the
    // result message comes up.
    w().tbCardCreator_ButtonClick(QStringLiteral("createall"));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("3 large cards are created."));

    // While the box is up the preview shows the card as before the run, and
    // so it does after OK.
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].title, QStringLiteral("LARGE CARD 2"));
    EXPECT_EQ(looks[0].information, QStringLiteral("Breathes fire."));
    EXPECT_EQ(looks[0].titleAt, titleAt);
    EXPECT_TRUE(looks[0].titleShown);
    EXPECT_TRUE(looks[0].preview == before);
    EXPECT_TRUE(pv().picCardLarge->grab().toImage() == before);
}

TEST_F(OutputKeys, PagesAndPrintReachTheirCommands)
{
    // The first attempt fails because card 1 has no file name yet; naming it lets the second
    // attempt write one sheet.
    w().tbCardCreator_ButtonClick(QStringLiteral("html"));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("Some cards are missing their filenames. Please save all cards "
                                                    "before creating the HTML sheets."));
    set().Cards[1].FileName = QStringLiteral("First");
    w().tbCardCreator_ButtonClick(QStringLiteral("html"));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("1 HTML sheet is created."));
    EXPECT_TRUE(QFile::exists(tempPath(QStringLiteral("Heroes 1.htm"))));

    // Acts as both print target and session; open returns a Forward that only refers back to this
    // object, so the returned pointer never owns it.
    struct Pdf final : output::PrintTarget, output::PrintSession {
        QString path;
        std::unique_ptr<output::PrintSession> open(output::PrintWatch&) override
        {
            struct Forward final : output::PrintSession {
                explicit Forward(Pdf& to) : to(to) {}
                Pdf& to;
                bool choose(output::PrintPage& p, QString& w) override { return to.choose(p, w); }
                bool submit(const QString& t, const QByteArray& b, QString& w) override { return to.submit(t, b, w); }
            };
            return std::make_unique<Forward>(*this);
        }
        QString serviceName() const override { return path; }
        bool choose(output::PrintPage&, QString&) override { return true; }
        // Succeeds only if the file opens and every byte is written to it.
        bool submit(const QString&, const QByteArray& bytes, QString&) override
        {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        }
    } pdf;
    pdf.path = tempPath(QStringLiteral("card.pdf"));
    // The previous target is restored right after the command, so other tests print as before.
    output::PrintTarget* previous = output::installPrintTarget(&pdf);
    w().tbCardCreator_ButtonClick(QStringLiteral("printcard"));
    output::installPrintTarget(previous);
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("Printing done!"));
    EXPECT_GT(QFileInfo(pdf.path).size(), 1000);
}

} // namespace
} // namespace vh::test
