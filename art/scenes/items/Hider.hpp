#pragma once

#include "art/scenes/items/Fairness.hpp"
#include "art/scenes/items/ItemPainter.hpp"

namespace art::scenes {

/// Chooses a spot for each item: spread over the picture, a third in plain view and a third among their own colours.
class Hider {
public:
    Hider(const Lighting& lighting, const Painting& painting, std::uint32_t seed);

    /// Hides the items in order until there are enough; those that find no fair spot are passed over.
    std::vector<HiddenItem> hide(const Hand& hand);
    const std::vector<Spot>& spots() const { return spots_; }

private:
    struct Option {
        float score;
        const Figure* figure;
        const Spot* spot;
    };

    /// A third in plain view, a third middling and a third among their own colours, as far as they stand out so.
    Difficulty nextDifficulty() const;
    std::vector<Figure> figuresOf(const Item& item, Random& random) const;
    std::vector<Option> rankOptions(const Item& item, const std::vector<Figure>& figures, Difficulty difficulty,
                                    Random& random) const;
    /// The gap to the nearest hidden item in pixels; negative where no item may go.
    float roomAround(const Area& bounds) const;
    /// A quick estimate of the share that shows, in which the upper part counts for more.
    float exposure(const Figure& figure, const Area& bounds, float depth) const;
    void hideOne(const Item& item);

    const Model& model_;
    const Painting& painting_;
    ItemPainter painter_;
    std::uint32_t seed_;
    std::vector<Spot> spots_;
    std::vector<HiddenItem> hidden_;
    std::vector<Area> taken_;
};

} // namespace art::scenes
