#pragma once

#include "game/torv/Charm.hpp"
#include "game/torv/Counter.hpp"
#include "game/torv/vo/RewardCharmVO.hpp"
#include "game/torv/vo/TorvTutorialVO.hpp"

#include <map>

namespace game::torv {

class TorvHeaderTextField;
class TorvWrapper;

/// The bar across the top of the betting screens: the avatar, the worn charms, the gems, the name and the bank.
class Header : public Sprite {
public:
    Header(double width, double height);

    /// Counts the bank from one amount to another.
    Ref<Counter> coinCounter;
    void setTotalCoins(double coins);

    void refreshCharmsInfo();
    /// Drains the charms that paid in the last bet, one after another, and counts what they paid into the bank and
    /// into `valueText`.
    void showCharmsBonus(TextField* valueText, Callback<> onFinished);
    void playTutorial(Callback<> onFinished);

private:
    void addBackground();
    void addAvatar();
    /// Gives the strip below the slots.
    Rect addCharms();
    void addGems(const Rect& charmStrip);
    void addBank();
    void addPlayerName();
    TextField* addCaption(const Rect& strip, const std::string& text);
    void addTourStep(const Node* subject, const char* text);

    void showNextReward();
    /// Null for a charm that the player does not own.
    Charm* slotFor(unsigned uid);
    void stopBlinking();
    void clean();

    TorvWrapper& torv;
    double wid;
    double hei;
    /// The side of the avatar, the space around it, and the thickness of a line.
    double box_;
    double gap_;
    double line_;

    std::vector<Ref<Charm>> usedCharms;
    /// The slots by the uid of the worn charm that each was filled with.
    std::map<unsigned, Charm*> charms;
    Ref<TextField> charmsLabel_;
    Ref<TorvHeaderTextField> bank_;
    std::vector<vo::TorvTutorialVO> tutorialSteps;

    std::vector<vo::RewardCharmVO> rewards_;
    std::size_t currentRewardCharmIDX = 0;
    unsigned totalCharmsBonus = 0;
    Ref<TextField> bonusText_;
    Callback<> onBonusShown_;
};

} // namespace game::torv
