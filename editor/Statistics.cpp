// Set statistics: the ordinary cards counted by type and by back, shown in
// one message box. Nothing in the set changes.

#include "editor/Statistics.h"

#include "MainWindow.h"
#include "document/DocumentText.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vh::editor {

namespace {

struct Row {
    QString name;
    int count = 0;
};

QString typeName(const QString& left, const QString& subLeft)
{
    return subLeft.isEmpty() ? left : left + QLatin1Char(' ') + subLeft;
}

// Most used first, by the exchange order the listing has always had: row i
// trades places with every later row that has more, so rows of equal counts
// end in an order that depends on the rows between them.
void sortByCount(std::vector<Row>& rows, size_t first)
{
    const size_t n = rows.size();
    for (size_t i = first; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (rows[j].count > rows[i].count)
                std::swap(rows[i], rows[j]);
}

void appendRows(QStringList& lines, const std::vector<Row>& rows, size_t first, int total)
{
    for (size_t i = first; i < rows.size(); ++i)
        if (rows[i].count > 0)
            lines << QString::number(rows[i].count) + QStringLiteral(" - ") + rows[i].name + QStringLiteral(" (")
                         + percentOf(rows[i].count, total) + QStringLiteral("%)");
}

} // namespace

QString percentOf(int count, int total)
{
    if (total == 0)
        return QStringLiteral("0");
    return QString::number(qint64(std::round(double(count) / double(total) * 100.0)));
}

QString statisticsText(const CardSet& set)
{
    const int numCards = doc::usedCount(set.NumCards, set.Cards);

    // By type: one row per card type, then a row for each name no type carries.
    std::vector<Row> types;
    QHash<QString, size_t> firstRow;   // the first row of each name counts
    const int numTypes = doc::usedCount(set.NumCardTypes, set.CardTypes);
    for (int k = 1; k <= numTypes; ++k) {
        const CardType& t = set.CardTypes[size_t(k)];
        types.push_back({typeName(t.TypeLeft, t.SubTypeLeft), 0});
        if (!firstRow.contains(types.back().name))
            firstRow.insert(types.back().name, types.size() - 1);
    }
    for (int c = 1; c <= numCards; ++c) {
        const Card& card = set.Cards[size_t(c)];
        const QString name = typeName(card.TypeLeft, card.SubTypeLeft);
        const auto it = firstRow.constFind(name);
        if (it != firstRow.constEnd()) {
            ++types[*it].count;
        } else {
            types.push_back({name, 1});
            firstRow.insert(name, types.size() - 1);
        }
    }
    sortByCount(types, 0);

    // By back: row 0 gathers the cards without a back and is never listed; a
    // back kind beyond the list, or below 0, counts as kind 1 as the editor shows it.
    const int numBacks = doc::usedCount(set.NumCardBackKinds, set.CardBackKinds);
    std::vector<Row> backs(size_t(numBacks) + 1);
    for (int k = 1; k <= numBacks; ++k)
        backs[size_t(k)].name = set.CardBackKinds[size_t(k)].Name;
    for (int c = 1; c <= numCards; ++c) {
        int kind = set.Cards[size_t(c)].BackKind;
        if (kind < 0 || kind > numBacks)
            kind = 1;
        if (kind < int(backs.size()))
            ++backs[size_t(kind)].count;
    }
    sortByCount(backs, 1);

    QStringList lines;
    lines << QStringLiteral("Number of cards used/type:");
    appendRows(lines, types, 0, set.NumCards);
    lines << QString() << QStringLiteral("Number of cards used/set:");
    appendRows(lines, backs, 1, set.NumCards);
    lines << QString() << QString::number(set.NumCards) + QStringLiteral(" cards in set.") << QString()
          << QString::number(set.NumLargeCards) + QStringLiteral(" large cards in set.") << QString()
          << QString::number(set.NumCharacters) + QStringLiteral(" character cards in set.");
    return lines.join(QStringLiteral("\r\n"));
}

void frmQDV::Statistics()
{
    platform::messageBox(statisticsText(set_), platform::Icon::Information, platform::Buttons::Ok,
                         QStringLiteral("Statistics"));
}

} // namespace vh::editor
