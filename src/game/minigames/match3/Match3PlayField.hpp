#pragma once

#include "game/Prelude.hpp"
#include "game/minigames/match3/Match3SwapLogic.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::minigames::match3 {

class Match3CountDown;
class Match3Game;
class Match3Particles;
class Match3PlayFieldPiece;
class Match3Timer;

/// The board and its time bar for one round, in units in which a square is as large as a gem's picture.
///
/// The board changes at once and the pieces follow it. The next step of a cascade is taken whenever no piece is moving.
/// Match3PlayFieldCascade.cpp holds those steps, and Match3PlayFieldTouch.cpp turns touches into swaps.
class Match3PlayField : public Sprite {
public:
    static constexpr int piecesHor = 7;
    static constexpr int piecesVer = 7;
    /// The layer to which pieces go when they are taken.
    static constexpr const char* flyingLayerName = "_flyingPiecesSprite";
    /// The picture that gives the squares their size.
    static constexpr const char* measuredTexture = "piece1/diamond0001";

    /// The round begins when it reaches the stage.
    explicit Match3PlayField(Match3Game& game);
    ~Match3PlayField() override;

    const double pieceSize;
    /// What distances and speeds that suit a square of 48 units are multiplied by.
    const double spriteScale = pieceSize / 48;
    Ref<Match3Particles> particles;
    /// Until the count-down is over.
    bool paused = true;

    double boardWidth() const { return piecesHor * pieceSize; }
    double boardHeight() const { return piecesVer * pieceSize; }
    const Match3SwapLogic& board() const { return *board_; }

    void update(double deltaTime);
    void dispose() override;

private:
    using Piece = Match3PlayFieldPiece;

    enum State {
        STATE_NONE = -1,
        /// No move has been made yet.
        STATE_INIT = 1,
        STATE_READY,
        /// The time is up and the board has come to rest for good.
        STATE_TIMEUP,
        /// When the pieces have settled, look for runs.
        STATE_CHECKCOMBOS,
        /// When the pieces have settled, let them fall and fill the holes.
        STATE_MOVEPIECES
    };

    // The round.

    void addFrame();
    void centreOnBoard(Node* announcement) const;
    void onAddedToStage();
    void onRemovedFromStage();
    void startPlay();
    void onHurryUp();
    void resumeTicTac() const;
    void onTimesUp();
    void settleAfterTimeUp(double seconds);
    /// Answers whether the same piece was hinted again.
    bool hintWhenDue(double seconds);
    void takeMissedRuns(double seconds);

    // The cascade.

    /// Null for a piece that has been taken.
    Piece* pieceWithId(int id) const;
    Point centreOfSquare(int pieceId) const;
    void addPieces();
    void onPieceReady(Event& event);
    void movePieces();
    void checkCombos();
    void removeCombos();
    void playShatter();
    void swap();
    void swapBack();
    void exchangeSelected(bool firstOnTop);

    // Touch.

    void onTouch(TouchEvent& event);
    Piece* getPieceUnder(int x, int y) const;
    void mouseTouchDown(int x, int y);
    void mouseTouchMove(int x, int y);
    void mouseTouchUp();
    void followFinger(Point finger);
    /// Null takes the choice away.
    void choose(Piece* piece);
    bool trySwapWith(Piece* piece);

    Match3Game& game_;
    std::optional<Match3SwapLogic> board_;
    State state_ = STATE_NONE;
    /// How many pieces are moving.
    int busyCounter = 0;

    Ref<Sprite> _piecesSprite;
    Ref<Match3CountDown> countDown_;
    Ref<Match3Timer> timer_;

    /// The piece that the first touch chose, and the two of the latest swap.
    Ref<Piece> selectedMouseDownPiece;
    Ref<Piece> selectedPiece1;
    Ref<Piece> selectedPiece2;
    /// The player's swap has been neither kept nor undone yet.
    bool _isSwapMade = false;
    bool _isTouching = false;
    int fingerId_ = 0;
    Point _selectedPieceStartDragPoint;

    int _lastHintPiece = Match3SwapLogic::none;
    bool _timesUp = false;
    bool playingTicTac = false;

    // In seconds.
    double _timeSinceLastCombo = 0;
    double untilMissedRunCheck_ = 1;
    double restSinceTimeUp_ = 0;
    double landingThrottle_ = 0;
    double shatterThrottle_ = 0;
};

} // namespace game::minigames::match3
