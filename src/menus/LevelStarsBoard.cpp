/*
 * Colours each star image once at start, working out its level and its place within that level
 * from its position in the list.
 */
#include "LevelStarsBoard.h"

#include "platform/ClassBuilder.h"
#include "progress/LevelStars.h"

namespace kerbside {

const ClassInfo& LevelStarsBoard::StaticClass() {
    static const ClassInfo info =
        DescribeClass<LevelStarsBoard>("LevelStarsBoard", [](ClassBuilder<LevelStarsBoard>& c) {
            c.Field("Stars", &LevelStarsBoard::Stars)
                .Field("lit", &LevelStarsBoard::lit)
                .Field("unlit", &LevelStarsBoard::unlit);
        });
    return info;
}

void LevelStarsBoard::Start() {
    constexpr int kPerLevel = LevelStars::kMost;
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        // Image 4 gives level 4 / 3 + 1 = 2 and star 4 % 3 = 1, so it is lit when level 2's best
        // is at least 2.
        const int level = static_cast<int>(i) / kPerLevel + 1;
        const int star = static_cast<int>(i) % kPerLevel;
        Stars[i]->color = star < LevelStars::Best(level) ? lit : unlit;
    }
}

}  // namespace kerbside
