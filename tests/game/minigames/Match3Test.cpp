/*
 * Plays whole match-3 rounds through simulated touches and checks what is shown, stored and left
 * behind after closing. The fixture reads the board as a Match3Grid snapshot, picks a move from it
 * and turns it into a swipe; playRound compares snapshots taken before a frame with the board
 * after it, and so works out the score without asking the game for it. awaitBoard has to come
 * first in a round, because it sets the screen pointer that the helpers dereference.
 */
#include "game/minigames/match3/Match3Game.hpp"
#include "game/minigames/match3/Match3PlayField.hpp"
#include "game/minigames/match3/Match3PlayFieldPiece.hpp"
#include "game/ui/CoinCounter.hpp"
#include "game/ui/MenuButton.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "tests/game/minigames/Match3Grid.hpp"
#include "tests/game/minigames/MiniGameTest.hpp"

#include <fmt/core.h>

namespace game::minigames::match3 {
namespace {

using support::Match3Grid;

class Match3 : public support::MiniGameTest {
protected:
    struct Tally {
        int points = 0;
        int coins = 0;
        bool sawOrdinal = false;
    };

    /// Returns when the first pieces have landed.
    void awaitBoard() {
        ASSERT_TRUE(game().waitFor({.text = "Go!"}));
        screen = shown<Match3Game>("Match3Game");
        game().wait(3);
    }

    void begin() {
        start();
        open("match3");
        awaitBoard();
    }

    Match3Grid grid() const { return Match3Grid(screen->playfield->board()); }
    Sprite& pieceLayer() const { return *screen->playfield->childByName<Sprite>("_piecesSprite"); }
    Match3PlayFieldPiece* pieceOn(int square) const {
        return pieceLayer().childByName<Match3PlayFieldPiece>(std::to_string(grid().ids[square]));
    }
    bool spins(int square) const { return static_cast<MovieClip*>(pieceOn(square)->childAt(0))->isPlaying(); }
    // The count is needed besides the busy flags: none_of is true for an empty layer, so a board
    // with squares still unfilled could otherwise pass as settled.
    bool atRest() const {
        return std::ranges::none_of(pieceLayer().children(),
                                    [](Node* piece) { return static_cast<Match3PlayFieldPiece*>(piece)->isBusy; }) &&
               pieceLayer().numChildren() == Match3Grid::squares;
    }

    // Squares are numbered row by row, and the board starts a fifth of the width below the top. At
    // a width of 700 and a side of 7, square 8 is row 1, column 1, with its centre at (150, 290).
    Point centreOf(int square) {
        const auto [row, column] = std::div(square, Match3Grid::side);
        const double size = game().width() / Match3Grid::side;
        return {(column + 0.5) * size, 0.2 * game().width() + (row + 0.5) * size};
    }

    void swipe(std::pair<int, int> squares) {
        game().down(1, centreOf(squares.first));
        game().move(1, centreOf(squares.second));
        game().up(1);
    }

    /// Of the moves that there are, one that takes coins if it can.
    void makeAMove() {
        const Match3Grid now = grid();
        // The weight of 10 puts coins before size: three coins are worth 3 + 30 = 33, five other
        // pieces 5. The ids form a set, so a piece where two runs cross counts once.
        const auto worth = [&](std::pair<int, int> move) {
            const std::set<int> taken = now.swapped(move.first, move.second).piecesInRuns();
            return taken.size() + 10 * coinsAmong(taken, now);
        };
        if (const auto moves = now.moves(); !moves.empty())
            swipe(std::ranges::max(moves, {}, worth));
    }

    static int coinsAmong(const std::set<int>& ids, const Match3Grid& grid) {
        int coins = 0;
        for (int square = 0; square < Match3Grid::squares; ++square)
            coins += grid.kinds[square] == 0 && ids.contains(grid.ids[square]);
        return coins;
    }

    /// Plays up to the result, and works out from the board what each clearing is worth.
    Tally playRound() {
        // Moves are made for 53 seconds at 60 frames each, and 8 more seconds let clearings under
        // way finish and be counted. With the 3 seconds in awaitBoard that makes 64, which is past
        // the end of the round.
        constexpr int framesOfPlay = 53 * 60;
        Tally tally;
        for (int frame = 0; frame < framesOfPlay + 8 * 60; ++frame) {
            if (frame < framesOfPlay && atRest())
                makeAMove();
            const Match3Grid before = grid();
            game().frame();
            const auto runs = before.runs();
            // A run can stand for several frames before it is cleared. Counting it in the frame in
            // which its first piece loses its place adds it once, and the earlier snapshot still
            // tells which pieces it had.
            if (runs.empty() || screen->playfield->board().getPosFor(runs.front().front()))
                continue;
            // One run of three gives 5 * 3 * 1 = 15 points; two cleared together give 5 * 3 * 2 =
            // 30 each, so 60.
            for (const auto& run : runs)
                tally.points += static_cast<int>(5 * run.size() * runs.size());
            tally.coins += coinsAmong(before.piecesInRuns(), before);
            if (runs.size() > 1 && !tally.sawOrdinal) {
                game().wait(0.2);
                tally.sawOrdinal = showsText("x2");
                EXPECT_LE(game().drawCalls(), mostDrawCalls);
                // The wait of 0.2 seconds has used up 12 frames of the round.
                frame += 12;
            }
        }
        EXPECT_TRUE(awaitResult());
        return tally;
    }

    // Holds the sprites against the board: kind and place must agree on each square, and no run
    // may be left standing. Pieces in motion would fail the comparison, hence the demand for rest.
    void expectPiecesToMatchTheBoard() {
        ASSERT_TRUE(atRest());
        const Match3Grid now = grid();
        EXPECT_THAT(now.runs(), testing::IsEmpty());
        for (int square = 0; square < Match3Grid::squares; ++square) {
            const Match3PlayFieldPiece* piece = pieceOn(square);
            ASSERT_TRUE(piece) << square;
            EXPECT_EQ(piece->_item, now.kinds[square]);
            EXPECT_LT((piece->parent()->localToGlobal(piece->position()) - centreOf(square)).length(), 0.01) << square;
        }
    }

    // Weak, so the fixture does not keep a closed round alive.
    Weak<Match3Game> screen;
};

// The score here is the number of coins. With 12 of them the tokens go from 100 to 112, the button
// offers 36, and the total ends at 100 + 4 * 12 = 148.
TEST_F(Match3, CoinPiecesAreTheCoinsEarnedAndAVideoAddsThreeTimesAsMany) {
    start();
    Root::setNumTokens(100);
    game().page("minigames");
    game().tapOn({.name = "match3"});
    awaitBoard();
    const Tally tally = playRound();
    ASSERT_GT(tally.coins, 0);
    EXPECT_FALSE(tally.sawOrdinal);
    EXPECT_TRUE(showsText(fmt::format("Score: {}\nNew Highscore!", tally.coins)));
    EXPECT_EQ(game().store()["bestMatch3Score"], tally.coins);
    EXPECT_EQ(game().store()["numTokens"], 100 + tally.coins);
    EXPECT_TRUE(logged("3rdPartyAdmatch3RoundEnd"));

    press(fmt::format("Earn {}", 3 * tally.coins));
    game().wait(5);
    EXPECT_EQ(Root::numTokens(), 100 + 4 * tally.coins);
    press("Back to menu");
    EXPECT_EQ(game().screen(), "MiniGames");
}

TEST_F(Match3, ARoundThatEarnsNothingOffersNoVideo) {
    start();
    Root::setNumTokens(100);
    open("match3");
    awaitBoard();
    ASSERT_TRUE(game().waitFor({.className = "RoundOverPopUp"}, 70));
    game().wait(5);
    ASSERT_EQ(screen->score, 0);
    const auto video = game().find({.name = "3xBonus"});
    ASSERT_TRUE(video);
    EXPECT_FALSE(static_cast<ui::MenuButton*>(video->node)->enabled());
    game().tapOn({.name = "3xBonus"});
    game().wait(5);
    EXPECT_FALSE(logged("showSuccessAd"));
    EXPECT_EQ(Root::numTokens(), 100);
}

TEST_F(Match3, CoinsThatLandAfterTheRoundIsOverArePaidAndShown) {
    options.seed = 1;
    // played starts at 3 for the wait in awaitBoard. Steps of 1.3 lead to 58.9, the first value
    // past this limit, and steps of 0.3 from there to 61.9.
    constexpr double fastFrom = 58.3;
    start();
    Root::setNumTokens(100);
    open("match3");
    awaitBoard();
    // Moves in quick succession at the end leave coins in the air when the pop-up opens.
    for (double played = 3; played < 62; played += played < fastFrom ? 1.3 : 0.3) {
        makeAMove();
        game().wait(played < fastFrom ? 1.3 : 0.3);
    }
    ASSERT_TRUE(awaitResult());
    const int atOpen = screen->score;
    game().wait(5);
    const int earned = screen->score;
    ASSERT_GT(earned, atOpen) << "no coin came late";
    EXPECT_EQ(game().store()["numTokens"], 100 + earned);
    const auto counters = game().findAll({.className = "CoinCounter", .within = "RoundOverPopUp"});
    ASSERT_EQ(counters.size(), 2);
    EXPECT_EQ(static_cast<ui::CoinCounter*>(counters[0].node)->amount(), earned);
    EXPECT_EQ(static_cast<ui::CoinCounter*>(counters[1].node)->amount(), 100 + earned);
    EXPECT_TRUE(showsText(fmt::format("Score: {}\nNew Highscore!", earned)));
}

TEST_F(Match3, WithCoinsOffRunsScoreAndPlayingAgainStartsAfresh) {
    setConfig("//lock_mode", "none");
    store("bestMatch3Score", 99999);
    useDevice("android-phone");
    begin();
    const Tally tally = playRound();
    EXPECT_TRUE(tally.sawOrdinal);
    EXPECT_TRUE(showsText(fmt::format("Score: {}\nYour Best Score: 99999", tally.points)));
    EXPECT_FALSE(showsText("Earn"));
    game().back();
    press("Play Again");

    awaitBoard();
    EXPECT_EQ(screen->score, 0);
    expectPiecesToMatchTheBoard();
    clearLog();
    game().back();
    EXPECT_EQ(game().screen(), "MiniGames");
    EXPECT_EQ(std::ranges::count_if(logLines(), [](auto& line) { return line.ends_with("dispose Match3Playfield"); }),
              1);
}

TEST_F(Match3, TapsChooseAndSwapAndASwapWithoutARunGoesBack) {
    setConfig("//lock_mode", "none");
    begin();
    game().tap(centreOf(0));
    game().tap(centreOf(24));
    EXPECT_FALSE(spins(0));
    EXPECT_TRUE(spins(24));
    game().tap(centreOf(24));
    EXPECT_FALSE(spins(24));

    const Match3Grid before = grid();
    // moves(false) lists swaps that form no run. The board takes the swap at once and gives it
    // back within 0.6 seconds, so one comparison stands before the wait and one after it.
    swipe(before.moves(false).front());
    EXPECT_NE(grid().ids, before.ids);
    game().wait(0.6);
    EXPECT_EQ(grid().ids, before.ids);
    EXPECT_EQ(screen->score, 0);

    const auto [first, second] = before.moves().front();
    game().tap(centreOf(first));
    game().tap(centreOf(second));
    game().wait(0.3);
    // A run of three gives 15 points with coins off; pieces that fall into place may add more,
    // hence the lower bound.
    EXPECT_GE(screen->score, 15);
}

TEST_F(Match3, ADraggedPieceFollowsAlongOneAxisUntilTheTouchIsLost) {
    begin();
    const Point home = pieceOn(24)->position();
    game().down(1, centreOf(24));
    game().move(1, centreOf(24) + Point{4, 3});
    EXPECT_EQ(pieceOn(24)->position(), home);
    // The larger x part of (20, 9) picks the axis, and the y part is dropped; (4, 3) was too small
    // to start a drag.
    game().move(1, centreOf(24) + Point{20, 9});
    EXPECT_GT(pieceOn(24)->x(), home.x + 15);
    EXPECT_EQ(pieceOn(24)->y(), home.y);
    game().suspend();
    game().resume();
    EXPECT_EQ(pieceOn(24)->position(), home);
}

TEST_F(Match3, AnIdlePlayerIsHintedAMoveAndHurriedAtTheEnd) {
    begin();
    std::set<int> wiggling;
    // The condition collects squares and returns false, so that the wait lasts its full 7 seconds.
    // A set of one square means that a single piece was hinted throughout.
    game().waitUntil(
        [&] {
            for (int square = 0; square < Match3Grid::squares; ++square)
                if (pieceOn(square)->childAt(0)->shownTexture()->name().ends_with("0013"))
                    wiggling.insert(square);
            return false;
        },
        7);
    ASSERT_EQ(wiggling.size(), 1u);
    const int hinted = *wiggling.begin();
    EXPECT_TRUE(
        std::ranges::any_of(grid().moves(), [&](auto move) { return move.first == hinted || move.second == hinted; }));

    // This wait ends 3 + 7 + 40.5 = 50.5 seconds after the start text and the next one at 51.5, so
    // the ticking begins in between. The 30 suspended seconds do not count: after 9 more the clock
    // is at 60.5 and play goes on, at 61.5 it is over.
    game().wait(40.5);
    EXPECT_FALSE(heard("tictac"));
    game().wait(1);
    EXPECT_TRUE(heard("tictac"));
    game().suspend();
    game().wait(30);
    game().resume();
    EXPECT_TRUE(heard("tictac"));
    game().wait(9);
    EXPECT_FALSE(showsText("Time's Up!"));
    game().wait(1);
    EXPECT_TRUE(showsText("Time's Up!"));

    const Match3Grid last = grid();
    swipe(last.moves().front());
    EXPECT_EQ(grid().ids, last.ids);
    ASSERT_TRUE(awaitResult());
    EXPECT_TRUE(showsText("Score: 0\nYour Best Score: 0"));
}

TEST_F(Match3, WildSwipesWithTwoFingersLeaveTheBoardWhole) {
    start();
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        open("match3");
        awaitBoard();
        const auto below = [](double limit) { return static_cast<int>(random() * limit); };
        std::array<std::optional<Point>, 2> fingers;
        // 1500 frames last 25 seconds; with 3 before and 15 after, the final check still falls
        // within the round.
        for (int step = 0; step < 1500; ++step) {
            const int id = below(2);
            std::optional<Point>& finger = fingers[id];
            const int action = below(20);
            // One action in twenty makes a proper move, so clearings happen amid the disorder. The
            // swipe uses touch 1, which therefore has to be lifted and forgotten first.
            if (action == 0) {
                game().up(1);
                fingers[1].reset();
                makeAMove();
            } else if (!finger)
                game().down(id, *(finger = centreOf(below(56)) + Point(below(60) - 30, below(60) - 30)));
            else if (action < 14)
                game().move(id, *(finger = *finger + Point(below(70) - 35, below(70) - 35)));
            else {
                game().up(id);
                finger.reset();
            }
            game().frame();
        }
        game().up(0);
        game().up(1);
        game().wait(15);
        expectPiecesToMatchTheBoard();
    }
}

TEST_F(Match3, ClosingAtAnyMomentLeavesNothingBehind) {
    start();
    Lifecycle::current().setFrameRate(30);
    const Ref<Texture> thumbnail = Root::assets->getTexture("bg0");
    Root::inst->num_levels = 1;
    // A coin in flight is the last child of the screen itself, outside the piece layer. The
    // condition also makes moves, without which no coin would fly.
    const auto coinInFlight = [this] {
        if (atRest())
            makeAMove();
        return dynamic_cast<Match3PlayFieldPiece*>(screen->childAt(screen->numChildren() - 1)) != nullptr;
    };
    const std::function<void()> moments[]{
        [&] {
            awaitBoard();
            makeAMove();
            game().wait(0.4);
        },
        [] {},
        [&] { game().wait(0.1); },
        [&] { game().waitFor({.className = "Match3PlayField"}); },
        [&] { game().waitFor({.text = "Ready?"}); },
        [&] {
            awaitBoard();
            EXPECT_TRUE(game().waitUntil(coinInFlight, 55));
        },
    };
    const std::function<void()> waysOut[]{[&] { game().back(); },
                                          [&] { game().tap(game().find({.name = "closeBtn"})->bounds.centre()); },
                                          [&] { game().page("minigames"); }};
    std::optional<drive::Driver::Stats> first;
    for (const auto& reach : moments)
        for (const auto& leave : waysOut) {
            open("match3");
            reach();
            leave();
            game().wait(3);
            ASSERT_EQ(game().screen(), "MiniGames");
            EXPECT_EQ(Lifecycle::current().frameRate(), 30);
            EXPECT_EQ(Root::assets->getTexture("bg0"), thumbnail);
            EXPECT_FALSE(Root::assets->getTextureAtlas("scene0") || Root::assets->getTextureAtlas("match3_atlas"));
            const auto stats = game().stats();
            // The first pass, a played round, sets the figures; the other 17 of the 6 * 3 passes
            // must end with the same numbers.
            first = first.value_or(stats);
            EXPECT_EQ(std::tie(stats.nodes, stats.listeners, stats.tweens),
                      std::tie(first->nodes, first->listeners, first->tweens));
        }
}

TEST_F(Match3, ItPlaysWithoutItsBackdropButNotWithoutItsGems) {
    removeFile(std::string(setFolder) + "backgrounds/bg0.jpg");
    start();
    Root::inst->num_levels = 1;
    open("match3");
    awaitBoard();
    EXPECT_FALSE(game().shows({.texture = "bg0"}));
    expectPiecesToMatchTheBoard();

    removeFile("includes/match3/match3_atlas.png");
    open("match3");
    EXPECT_TRUE(game().waitFor({.className = "Alert"}));
    EXPECT_EQ(game().screen(), "MiniGames");
}

} // namespace
} // namespace game::minigames::match3
