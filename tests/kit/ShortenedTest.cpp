#include "kit/controls/Label.h"
#include "kit/display/shortened.h"
#include "support/ui/KitTest.h"

namespace mirea {
namespace {

TEST(GraphemeCut, FallsAtTheLastBoundaryAtOrBeforeThePlaceAsked) {
    // An accented letter of a hundred marks, longer than what is read past a cut.
    const QString accented = "ab" + QString(100, u'\u0301') + "c";
    struct Case {
        QString text;
        qsizetype at;
        qsizetype cut;
    };
    const Case cases[] = {
        {"ab", -1, 0},
        {"ab", 0, 0},
        {"ab", 1, 1},
        {"ab", 2, 2},
        {"ab", 5, 2},
        {accented, 1, 1},
        {accented, 2, 1},
        {accented, 60, 1},
        {accented, 102, 102},
        // Two flags side by side, the cut between the two indicators of the second.
        {"🇯🇵🇯🇵", 6, 4},
        // Where the boundary finder sees one between the halves of a pair.
        {"aष👩x", 3, 2},
    };
    for (const auto& [text, at, cut] : cases) {
        EXPECT_EQ(graphemeCut(text, at), cut) << text.size() << " at " << at;
    }
}

class ShortenedTest : public KitTest {};

TEST_F(ShortenedTest, ARunawayLabelIsCutBetweenTwoCharactersAsTheUserSeesThem) {
    // Characters of several code units, and how far into each the cut falls.
    const std::pair<QString, qsizetype> cases[] = {
        {"🇯🇵", 2}, {"か\u3099", 1}, {"葛\U000E0100", 1}, {"👩\u200D👧", 3}, {"𠮷", 1}, {"\r\n", 1},
    };
    for (const auto& [character, inside] : cases) {
        const QString before(SHORTENED_LENGTH - inside, u'文');
        const Label& label = stage.add<Label>("common_label", before + character + "後");
        const QString drawn = all<TextRenderer>(&label).at(0)->childItems().at(0)->property("text").toString();
        // What is drawn begins as the text does, so that its end and its length tell where it is cut.
        EXPECT_EQ(drawn.mid(before.size() - 1), QString("文…")) << character.toStdString();
    }
}

}  // namespace
}  // namespace mirea
