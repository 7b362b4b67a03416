// The set statistics: counts by type and by back, most used first, with
// percentages, in one message box.

#include "WindowFixture.h"

#include "editor/Statistics.h"

namespace vh::test {
namespace {

using editor::statisticsText;

// Fixture that rewrites the set in place before each statistics check. Record vectors keep slot 0
// as an unused blank, so record i sits at index i and matches NumCards and NumCardTypes.
class Statistics : public WindowFixture {
protected:
    // Cards 1..n of the set with these type texts, all on back kind 1.
    void cardsOfTypes(const std::vector<std::pair<QString, QString>>& types)
    {
        CardSet& s = set();
        s.NumCards = Int16(types.size());
        // Sized one past the count for that blank slot: 4 type pairs give 5 entries, with cards
        // 1..4 filled and NumCards = 4.
        s.Cards.assign(types.size() + 1, Card{});
        for (size_t i = 0; i < types.size(); ++i) {
            s.Cards[i + 1].TypeLeft = types[i].first;
            s.Cards[i + 1].SubTypeLeft = types[i].second;
            s.Cards[i + 1].BackKind = 1;
        }
    }

    // Replaces the set's own card type list, 1-based like the cards, keeping duplicates and names
    // no card uses exactly as given.
    void ownTypes(const QStringList& names)
    {
        set().NumCardTypes = Int16(names.size());
        set().CardTypes.assign(size_t(names.size()) + 1, CardType{});
        for (qsizetype i = 0; i < names.size(); ++i)
            set().CardTypes[size_t(i) + 1].TypeLeft = names[i];
    }

    // Splits at CR LF, so each blank separator line comes back as an empty entry that the checks
    // below compare against.
    QStringList lines() { return statisticsText(set()).split(QStringLiteral("\r\n")); }
};

TEST_F(Statistics, ExampleTextThroughTheToolbar)
{
    // Three of the four cards share "ENEMY-"/"Animal", so the rows expected are 3 (75%) and 1
    // (25%); type and subtype are joined by a blank, and EVENT with no subtype has none.
    cardsOfTypes({{"ENEMY-", "Animal"}, {"ENEMY-", "Animal"}, {"EVENT", ""}, {"ENEMY-", "Animal"}});
    // The back's name is read from the set, so the expected text follows whatever name the new set
    // gives kind 1.
    const QString back1 = set().CardBackKinds[1].Name;
    w().tbCardCreator_ButtonClick(QStringLiteral("statistics"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const auto m = dialogs.messages()[0];
    EXPECT_EQ(m.caption, QStringLiteral("Statistics"));
    EXPECT_EQ(m.icon, platform::Icon::Information);
    EXPECT_EQ(m.buttons, platform::Buttons::Ok);
    EXPECT_EQ(m.text, QStringLiteral("Number of cards used/type:\r\n"
                                     "3 - ENEMY- Animal (75%)\r\n"
                                     "1 - EVENT (25%)\r\n"
                                     "\r\n"
                                     "Number of cards used/set:\r\n"
                                     "4 - ")
                          + back1
                          + QStringLiteral(" (100%)\r\n"
                                           "\r\n"
                                           "4 cards in set.\r\n"
                                           "\r\n"
                                           "0 large cards in set.\r\n"
                                           "\r\n"
                                           "0 character cards in set."));
}

TEST_F(Statistics, RowsAreOrderedByTheExchangeSort)
{
    ownTypes({"A", "B", "C"});
    cardsOfTypes({{"A", ""}, {"B", ""}, {"C", ""}, {"C", ""}});
    const QStringList l = lines();
    // mid(1, 3) skips the heading. C holds 2 of 4 cards (50%); B and A tie at 1 each, and the tie
    // is expected with B first, the reverse of the type list order.
    EXPECT_EQ(l.mid(1, 3), (QStringList{"2 - C (50%)", "1 - B (25%)", "1 - A (25%)"}));
}

TEST_F(Statistics, UnmatchedAndDuplicateTypes)
{
    ownTypes({"A", "A", "B", "Unused"});
    // Seven cards: Z sub 3/7 = 42.9% → 43, A 2/7 = 28.6% → 29, and B and a 1/7 = 14.3% → 14 each.
    cardsOfTypes({{"A", ""}, {"A", ""}, {"Z", "sub"}, {"B", ""}, {"Z", "sub"}, {"Z", "sub"}, {"a", ""}});
    const QStringList l = lines();
    // A type no row carries gets its own row; names match case-sensitively;
    // the second "A" row stays 0 and unused types are not listed.
    EXPECT_EQ(l.mid(0, 6), (QStringList{"Number of cards used/type:", "3 - Z sub (43%)", "2 - A (29%)",
                                        "1 - B (14%)", "1 - a (14%)", ""}));
}

TEST_F(Statistics, PercentagesRoundHalvesAwayFromZero)
{
    // 1/300 = 0.33% gives 0. 1/8 = 12.5% gives 13 and 3/8 = 37.5% gives 38, so halves go up; 2/3 =
    // 66.7% gives 67.
    EXPECT_EQ(editor::percentOf(1, 300), QStringLiteral("0"));
    EXPECT_EQ(editor::percentOf(1, 8), QStringLiteral("13"));
    EXPECT_EQ(editor::percentOf(2, 3), QStringLiteral("67"));
    EXPECT_EQ(editor::percentOf(3, 8), QStringLiteral("38"));
    // Eight cards with one X puts the 12.5% half case through the whole text.
    std::vector<std::pair<QString, QString>> types(8, {"A", ""});
    types[0] = {"X", ""};
    cardsOfTypes(types);
    EXPECT_TRUE(lines().contains(QStringLiteral("1 - X (13%)")));
}

// A back kind outside the list counts as kind 1, negative ones included;
// kind 0 is counted nowhere that shows.
TEST_F(Statistics, BackKindsOutsideTheListCountAsKindOne)
{
    cardsOfTypes({{"A", ""}, {"A", ""}, {"A", ""}, {"A", ""}, {"A", ""}});
    // The two 2s count under back 2; 99 and -3 fall back to kind 1; 0 shows nowhere. That gives 2
    // of 5 (40%) each, with the blank separator next.
    const int kinds[] = {2, 99, -3, 0, 2};
    for (int i = 0; i < 5; ++i)
        set().Cards[size_t(i) + 1].BackKind = Int16(kinds[i]);
    // A copy taken before the statistics run, so the check below can show that the cards were left
    // untouched.
    const CardSet before = set();
    const QStringList l = lines();
    const int at = int(l.indexOf(QStringLiteral("Number of cards used/set:")));
    ASSERT_GE(at, 0);
    EXPECT_EQ(l.mid(at + 1, 3),
              (QStringList{QStringLiteral("2 - ") + set().CardBackKinds[1].Name + QStringLiteral(" (40%)"),
                           QStringLiteral("2 - ") + set().CardBackKinds[2].Name + QStringLiteral(" (40%)"),
                           QString()}));
    EXPECT_TRUE(set().Cards == before.Cards) << "the statistics change nothing";

    set().NumCardBackKinds = 0;
    set().CardBackKinds.resize(1);
    // With no back kinds listed, the line right after the heading is empty: no rows at all.
    const QStringList none = lines();
    EXPECT_EQ(none[none.indexOf(QStringLiteral("Number of cards used/set:")) + 1], QString());
}

TEST_F(Statistics, OtherKindsAreOnlyCounted)
{
    largeCards(2);
    characters(3);
    const QStringList l = lines();
    // The new set already holds one card; the last five lines are the three counts, with a blank
    // line between each.
    EXPECT_EQ(l.mid(l.size() - 5), (QStringList{"1 cards in set.", "", "2 large cards in set.", "",
                                                "3 character cards in set."}));
}

} // namespace
} // namespace vh::test
