#pragma once

#include "game/Prelude.hpp"
#include "game/minigames/pairs/Rules.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/motion/FrameScheduler.hpp"

#include <array>

namespace game::ui {
class ParticleAnim;
class ShadowTextField;
} // namespace game::ui

namespace game::minigames {
class LevelsLoader;
}

namespace game::minigames::pairs {

class Card;

/// The cards of one level after another, centred on its position. It takes the back key when it is made.
class PlayingField : public Sprite {
public:
    /// Gets whether the level was the art set's last, and the score.
    using OnRoundGameOver = Callback<bool, int>;

    /// `wid` and `hei` are the screen's, and `uiLevel` is emptied for the score.
    PlayingField(int wid, int hei, Sprite* uiLevel, OnRoundGameOver onRoundGameOver, LevelsLoader& levelsLoader,
                 const std::string& playMode);
    ~PlayingField() override;

    /// Called when the field has left on the back key, which does nothing while this is not set.
    Callback<bool> onBack;

    /// Deals the scene that the loader holds: a full grid, or as many pairs as there are pictures.
    void renderPlayfield(int level, const std::string& difficultyName, const std::string& playMode);
    void logGameState(const std::string& state) const;
    void setScore(int n);
    void concealAllCards();
    /// Ends the particle effects and the reporting.
    void destroy();

private:
    int fittingCardSize() const;
    std::vector<Ref<Card>> makeCards();
    void layOutCards();
    void dealCards();

    void onCardTouched(Card* card);
    void onCardRevealed(Card* card);
    void takePair();
    void turnPairBack();
    void showPoints(int points);
    void scorePair();
    void goBack();

    int wid_;
    int hei_;
    Ref<Sprite> uiLevel_;
    OnRoundGameOver onRoundGameOver_;
    LevelsLoader& levelsLoader_;
    /// The deal runs on this one.
    FrameScheduler scheduler_;

    int currentLevel = 0;
    std::string difficulty;
    bool arcadeMode;
    Rules rules_;
    std::vector<Ref<Texture>> iconTextures;

    Ref<Sprite> plane_;
    std::vector<Ref<Card>> cards_;
    std::array<Ref<ui::ParticleAnim>, 2> bursts_;
    Ref<ui::ShadowTextField> scoreText_;

    int score = 0;
    int cardSize = 0;
    int totalCards = 0;
    /// The cards whose pair has been scored.
    int numTurnedCards = 0;
    /// Face up and waiting to be compared.
    std::vector<Ref<Card>> selectedCards;
    bool isGameOver = false;
};

} // namespace game::minigames::pairs
