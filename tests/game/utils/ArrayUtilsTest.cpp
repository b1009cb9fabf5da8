/*
 * Checks the helpers for lists: random orders, edits in place, searches and deep comparison or
 * copying. Small literal lists make each result easy to work out by hand, and several checks in
 * the edit test build on the list left by the one before, so their order matters.
 */
#include "game/utils/ArrayQueries.hpp"

#include <gmock/gmock.h>

#include <set>

namespace game::utils::ArrayUtils {
namespace {

using Numbers = std::vector<int>;

TEST(ArrayUtils, RandomizeReachesEveryOrderAndShuffleMovesEveryElement) {
    runtime::core::Random chance(1);
    std::set<Numbers> randomized;
    std::set<Numbers> shuffled;
    for (int i = 0; i < 100; ++i) {
        randomized.insert(randomize(Numbers{1, 2, 3}));
        shuffled.insert(shuffle(Numbers{1, 2, 3}));
    }
    // Three elements have 3! = 6 orders, but only two of them leave no element in its old place.
    EXPECT_EQ(randomized.size(), 6u);
    EXPECT_EQ(shuffled, (std::set<Numbers>{{2, 3, 1}, {3, 1, 2}}));
    EXPECT_EQ(random(Numbers{}), std::nullopt);
    EXPECT_THAT(getRandomElements(Numbers{1, 2}, 2), testing::UnorderedElementsAre(1, 2));
    EXPECT_THROW(getRandomElements(Numbers{1, 2}, 3), std::invalid_argument);
}

TEST(ArrayUtils, EditsInPlaceEvenWithItsOwnElements) {
    Numbers numbers{7, 1, 7, 2, 7};
    // The argument refers into the list being edited, so its value must survive the removal. Three
    // sevens go and {1, 2} stays; inserting that list into itself at index 1 gives {1, 1, 2, 2}.
    EXPECT_EQ(removeItem(numbers, numbers.front()), 3u);
    EXPECT_TRUE(addItemsAt(numbers, numbers, 1));
    EXPECT_EQ(numbers, (Numbers{1, 1, 2, 2}));
    // The result is a new list: numbers keeps its repeats, as the two twos at the end show.
    EXPECT_EQ(removeDuplicates(numbers), (Numbers{1, 2}));
    EXPECT_FALSE(removeItems(numbers, {9}));
    EXPECT_TRUE(retainItems(numbers, {2}));
    EXPECT_EQ(numbers, (Numbers{2, 2}));
}

TEST(ArrayUtils, SearchesByValueByPartAndByKey) {
    const std::vector<std::string> words{"moss", "vale", "mossy", "vale"};
    // The search begins at index 2 and so passes over the "vale" at 1.
    EXPECT_EQ(findMatchIndex(words, "vale", 2), 3);
    // Whole values are compared unless the last argument asks for parts, as the next search does.
    EXPECT_EQ(findMatchIndex(words, "oss"), -1);
    EXPECT_EQ(findLastMatchIndex(words, "oss", true), 2);
    EXPECT_EQ(getIndexOfDifference(Numbers{1, 2, 3}, {1, 2}), 2);

    const std::vector<Record<int>> items{{{"a", 1}, {"b", 2}}, {{"a", 1}}, {{"b", 3}}};
    // The first call wants both pairs in one item, the second is content with either.
    EXPECT_EQ(getItemsByKeys(items, {{"a", 1}, {"b", 2}}).size(), 1u);
    EXPECT_EQ(getItemsByAnyKey(items, {{"a", 1}, {"b", 2}}).size(), 2u);
    EXPECT_EQ(getItemByKey(items, "b", 4), std::nullopt);
    EXPECT_EQ(getValuesByKey(items, "b"), (Numbers{2, 3}));
}

TEST(ArrayUtils, ComparesAndCopiesInDepth) {
    const std::vector<Numbers> nested{{1, 2}, {3}};
    // The two flags let the order differ in the outer list and in the inner ones; without them
    // order counts.
    EXPECT_TRUE(equals(nested, {{3}, {2, 1}}, true, true));
    EXPECT_FALSE(equals(nested, {{3}, {1, 2}}));

    // The copy must own new integers, or writing through it would change the original.
    const std::vector pointers{std::make_shared<int>(1)};
    *clone(pointers).front() = 2;
    EXPECT_EQ(*pointers.front(), 1);
}

} // namespace
} // namespace game::utils::ArrayUtils
