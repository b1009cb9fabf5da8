/*
 * Places items in a painted scene one at a time, each judged against those before it. For an item
 * it settles a difficulty, draws a figure for each pose and scores the figures at the spots by
 * cheap estimates, then paints only the best few and puts them to the fairness rules. A success is
 * added to hidden_ and taken_, which steer the difficulty and spacing of later items, so the order
 * of the hand matters.
 */
#include "art/scenes/items/Hider.hpp"

#include "art/scenes/items/Standout.hpp"

#include <array>

namespace art::scenes {
namespace {

constexpr std::size_t wantedItems = 33;
/// How plainly a difficulty wants an item to show: of the first few fair spots, the first that stands out at least
/// (or, for a hard find, at most) `enough`, or else the one that comes nearest.
struct Goal {
    float sign, enough;
    // A hard find paints at most 16 options and stops once 6 of them have proved fair.
    std::size_t fairSpots, attempts;
};
constexpr std::array<Goal, 3> goals{{{1, 1.35F * fairness::searchedFor, 4, 10},
                                     {1, 1.15F * fairness::searchedFor, 4, 10},
                                     {-1, 0.8F * fairness::searchedFor, 6, 16}}};
/// Every so many items also get a second location.
constexpr std::size_t alternativeInterval = 12;
constexpr float edgeMargin = 16, smallestGap = 14, comfortableGap = 130;

/// What a difficulty looks for in a spot.
struct Taste {
    float colourDistance, busyness, exposure;
};
// Indexed by the value of Difficulty, as goals is, so the rows must keep the order of that enum.
constexpr std::array<Taste, 3> tastes{{{0.36F, -2, 1}, {0.2F, 0, 0.93F}, {0.04F, 3, 0.83F}}};

constexpr std::array<std::pair<unsigned, Rest>, 5> restByPose{{{poses::Stands, Rest::Standing},
                                                               {poses::Lies, Rest::Lying},
                                                               {poses::Hangs, Rest::Hanging},
                                                               {poses::Floats, Rest::Floating},
                                                               {poses::Clings, Rest::Clinging}}};

// A lying figure may also use a standing spot, but not the other way round. The support needed
// grows with the width up to 40: at scale 1, a lying figure 100 wide needs 32 and one 200 wide
// needs 40, not 64.
bool holds(const Spot& spot, const Figure& figure) {
    const bool suits = spot.rest == figure.rest || (spot.rest == Rest::Standing && figure.rest == Rest::Lying);
    return suits && spot.support >=
                        std::min(40.0F, figure.size.x * spot.scale * (figure.rest == Rest::Standing ? 0.24F : 0.32F));
}

// Negative only when the areas overlap on both axes; 10 apart sideways and 30 up and down counts
// as 30.
float gapBetween(const Area& a, const Area& b) {
    return std::max({a.left - b.right, b.left - a.right, a.top - b.bottom, b.top - a.bottom});
}

} // namespace

Hider::Hider(const Lighting& lighting, const Painting& painting, std::uint32_t seed)
    : model_(lighting.model()), painting_(painting), painter_(lighting, painting), seed_(seed),
      spots_(findSpots(lighting, painting, seed)) {}

std::vector<HiddenItem> Hider::hide(const Hand& hand) {
    for (const Item& item : hand)
        if (hidden_.size() < wantedItems && !model_.lookalikes.contains(std::string(item.name)))
            hideOne(item);
    return hidden_;
}

void Hider::hideOne(const Item& item) {
    // Seeding by name and scene keeps the random angles of an item's figures independent of the
    // items before it.
    Random random(seedOf(item.name, seed_));
    const Difficulty difficulty = nextDifficulty();
    const Goal& goal = goals[int(difficulty)];
    // The options point into this vector and into spots_, so neither may change while they are in
    // use.
    const std::vector<Figure> figures = figuresOf(item, random);
    const std::vector<Option> options = rankOptions(item, figures, difficulty, random);
    std::optional<HiddenItem> chosen;
    const Option* chosenOption = nullptr;
    std::size_t fair = 0;
    for (std::size_t i = 0; i < std::min(options.size(), goal.attempts) && fair < goal.fairSpots; ++i) {
        const Figure& figure = *options[i].figure;
        const Spot& spot = *options[i].spot;
        HiddenItem candidate{std::string(item.name), difficulty, painter_.picture(figure, spot, difficulty)};
        // The cover must be there before the fairness check, which counts what it hides.
        candidate.cover = painter_.cover(candidate.picture, spot);
        if (fairness::objection(candidate, hidden_, {painting_.background, painting_.foreground, model_.lookalikes}))
            continue;

        ++fair;
        candidate.shadow = painter_.shadow(candidate.picture, figure.rest, spot);
        candidate.standingOut = fairness::standingOut(candidate, painting_.background, painting_.foreground);
        // The sign turns the comparison round for hard finds, where less is better. A tie keeps
        // the higher-ranked option.
        if (!chosen || goal.sign * (candidate.standingOut - chosen->standingOut) > 0) {
            chosen = std::move(candidate);
            chosenOption = &options[i];
        }
        if (goal.sign * (chosen->standingOut - goal.enough) >= 0)
            break;
    }
    if (!chosen)
        return;
    // Recorded before ranking again, so that the alternative keeps its distance from the item's
    // own place.
    taken_.push_back(ItemPainter::boundsOf(*chosenOption->figure, *chosenOption->spot));
    // The size does not yet include this item, so the 12th and 24th are the ones that qualify.
    if (hidden_.size() % alternativeInterval == alternativeInterval - 1)
        if (const auto others = rankOptions(item, figures, difficulty, random); !others.empty()) {
            const Area elsewhere = ItemPainter::boundsOf(*others[0].figure, *others[0].spot);
            chosen->alternative = {int(elsewhere.left), int(elsewhere.top)};
        }
    hidden_.push_back(std::move(*chosen));
}

Difficulty Hider::nextDifficulty() const {
    // The difficulties take turns, but a scene that has fallen behind a third of items that take a search hides the
    // next one as a hard find, and one that is well ahead shows its next hard find as a quick one.
    const auto turn = Difficulty(hidden_.size() % tastes.size());
    // Counts how items turned out, not the difficulty they were given. With 7 hidden, due is about
    // 2.7, so 1 searched item makes a middling turn hard; with 8 hidden, due is 3, so 5 make a
    // hard turn quick.
    const auto searched = float(std::ranges::count_if(
        hidden_, [](const HiddenItem& item) { return item.standingOut < fairness::searchedFor; }));
    const float due = float(hidden_.size() + 1) / 3;
    if (searched + 1 < due)
        return Difficulty::Hard;
    if (searched > due + 1 && turn == Difficulty::Hard)
        return Difficulty::Quick;
    return turn;
}

std::vector<Figure> Hider::figuresOf(const Item& item, Random& random) const {
    std::vector<Figure> figures;
    for (const auto& [pose, rest] : restByPose)
        if (item.poses & pose)
            figures.push_back(Figure::of(item, rest, random));
    return figures;
}

std::vector<Hider::Option> Hider::rankOptions(const Item& item, const std::vector<Figure>& figures,
                                              Difficulty difficulty, Random& random) const {
    const Taste& taste = tastes[int(difficulty)];
    std::vector<Option> options;
    for (const Figure& figure : figures) {
        const Vec3 colour = painting_.grade.apply(figure.colour * 0.55F / painting_.grade.exposure, 600, 800);
        for (const Spot& spot : spots_) {
            if (!holds(spot, figure) || (!spot.item.empty() && spot.item != item.name))
                continue;
            const Area bounds = ItemPainter::boundsOf(figure, spot);
            const float room = roomAround(bounds);
            // The room is tested first because exposure samples the painting and relies on the
            // bounds lying inside the scene. A share of 0 fails both limits below.
            const float shown = room < smallestGap ? 0 : exposure(figure, bounds, spot.pixel.z);
            if (shown < (figure.rest == Rest::Hanging || figure.rest == Rest::Clinging ? 0.88F : 0.76F))
                continue;
            // A miss on either side of the wanted colour distance costs score: at a distance of
            // 0.29 a hard find, which wants 0.04, loses 1, and a quick one, which wants 0.36,
            // loses 0.28.
            const float camouflage = std::abs(length(colour - spot.backdrop) - taste.colourDistance);
            const float preference = !spot.item.empty() ? 10 : spot.handPicked ? 0.7F : 0;
            const float murk = ramp(0.16F, 0.06F, luma(spot.backdrop));
            const float score = preference + std::min(room / comfortableGap, 1.0F) * 1.2F - camouflage * 4 -
                                murk * 0.5F + spot.busyness * taste.busyness - std::abs(shown - taste.exposure) * 2 +
                                (figure.rest == Rest::Floating ? 0.5F : 0);
            options.push_back({score + random(0, 0.25F), &figure, &spot});
        }
    }
    // Equal scores keep the order in which they were found, so the same seed gives the same
    // ranking.
    std::ranges::stable_sort(options, std::greater{}, &Option::score);
    return options;
}

float Hider::roomAround(const Area& bounds) const {
    if (std::min({bounds.left, bounds.top, sceneWidth - bounds.right, sceneHeight - bounds.bottom}) < edgeMargin ||
        std::ranges::any_of(model_.clearAreas, [&](const Area& area) { return gapBetween(area, bounds) < 0; }))
        return -1;
    // Starting here caps the result, so gaps beyond 130 all count alike.
    float room = comfortableGap;
    for (const Area& other : taken_)
        room = std::min(room, gapBetween(other, bounds));
    return room;
}

float Hider::exposure(const Figure& figure, const Area& bounds, float depth) const {
    constexpr int side = 15;
    // The left, middle and right thirds.
    Vec3 shown, total;
    for (int i = 0; i < side * side; ++i) {
        const float u = (i % side + 0.5F) / side, v = (i / side + 0.5F) / side;
        // A sample in the top row weighs about 1.47 and one in the bottom row about 0.53.
        const float weight = figure.art(int(u * figure.art.width), int(v * figure.art.height)).alpha * (1.5F - v);
        const float x = blend(bounds.left, bounds.right, u), y = blend(bounds.top, bounds.bottom, v);
        total[int(u * 3)] += weight;
        if (weight > 0 && painting_.depthAt(x, y) > depth)
            shown[int(u * 3)] += weight * (1 - painting_.foreground(int(x), int(y)).alpha);
    }
    // An item that has lost a whole end, however slender, cannot be recognised.
    const Vec3 shares = (shown + 1e-3F) / (total + 1e-3F);
    // The small terms make a third that holds none of the item count as fully shown. Shares of 1,
    // 1 and 0.5 give 0, however much shows overall.
    return std::min({shares.x, shares.y, shares.z}) < 0.55F ? 0 : dot(shown, 1) / (dot(total, 1) + 1e-6F);
}

} // namespace art::scenes
