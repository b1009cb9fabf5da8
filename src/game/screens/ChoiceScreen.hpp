#pragma once

#include "game/screens/MenuScreen.hpp"

#include <span>

namespace game::ui {
class MainMenuButton;
}

namespace game::screens {

/// A column of large buttons, of which the locked ones are sold for coins.
class ChoiceScreen : public MenuScreen {
public:
    struct Choice {
        const char* id;
        /// HTML.
        const char* label;
        const char* icon;
        /// The rest is for a choice that can be locked.
        const char* lockIcon = "";
        const char* offerName = "";
        int price = 0;
    };

    struct Description {
        const char* pageID;
        const char* screenView;
        /// As shares of the screen's height.
        double top;
        double menuHeightRatio;
        std::span<const Choice> choices;

        const char* unlockType;
        const char* offerTitle;
        /// Follows the choice's name in the offer's question.
        const char* questionEnd;
        const char* offerScreenName;
    };

protected:
    /// Stands for the back button among the ids of the choices.
    static constexpr const char* back = "back";

    explicit ChoiceScreen(const Description& description);

    virtual bool isLocked(const std::string& id) const = 0;
    virtual void unlock(const std::string& id) = 0;
    /// Runs when the page has left, with the id of an open choice or `back`.
    virtual void act(const std::string& id) = 0;

    void onAddedToStage() override;
    void cleanUp() override;

private:
    std::vector<Tween> createButtons();
    bool forSale(const Choice& choice) const { return choice.price > 0 && isLocked(choice.id); }
    void onSelected(const Choice& choice);
    void leaveFor(const std::string& id);
    void offer(const Choice& choice);

    Description description_;
    Weak<Node> offer_;
};

} // namespace game::screens
