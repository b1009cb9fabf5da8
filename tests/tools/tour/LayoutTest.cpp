#include "game/ScreenFit.hpp"
#include "game/screens/map/MapSheet.hpp"
#include "runtime/controls/Button.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/text/TextField.hpp"
#include "tools/tour/Legs.hpp"
#include "tools/tour/Shapes.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace tools::tour {

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

} // namespace tools::tour

namespace {

using namespace tools::tour;
using runtime::core::Point;
using runtime::core::Rect;
using runtime::display::Node;
using runtime::display::Sprite;
using runtime::host::ListedNode;

/// What a player presses besides buttons: the coin balance, thumbnails of every kind, the stops of the map and the
/// avatars.
const std::set<std::string> pressedPictures = {"TokensButton", "Thumbnail", "LevelButton", "WallpaperButton",
                                               "BundleThumb",  "Avatar",    "Player"};
/// Less than this is no overlap, but the rounding of two neighbours.
constexpr double slack = 1;
/// Fainter than this, nothing is meant to be read or pressed.
constexpr double faintest = 0.1;

bool isAncestor(const Node* older, const Node* node) {
    for (; node; node = node->parent())
        if (node == older)
            return true;
    return false;
}

bool related(const Node* one, const Node* other) {
    return isAncestor(one, other) || isAncestor(other, one);
}

Rect overlap(const Rect& one, const Rect& other) {
    return one.intersection(other).inflated(-slack / 2, -slack / 2);
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// The corners of a rectangle of the node, on the stage.
Rect onStage(const Node& node, const Rect& local) {
    const Point a = node.localToGlobal({local.x, local.y});
    const Point b = node.localToGlobal({local.right(), local.bottom()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// Where the letters of a text are, on the stage: across its lines, from the height of a capital above the first
/// baseline to that of a descender below the last. The lines' own boxes are higher, and those of neighbours touch.
Rect inkOf(const runtime::text::TextField& text) {
    constexpr double capital = 0.7;
    constexpr double descender = 0.2;
    const runtime::text::Layout& layout = text.layout();
    if (layout.glyphs.empty())
        return {};
    double top = layout.glyphs.front().pen.y;
    double bottom = top;
    for (const runtime::text::PlacedGlyph& glyph : layout.glyphs) {
        top = std::min(top, glyph.pen.y - capital * glyph.size);
        bottom = std::max(bottom, glyph.pen.y + descender * glyph.size);
    }
    return onStage(text, {layout.textBounds.x, top, layout.textBounds.width, bottom - top});
}

std::string describe(const ListedNode& listed) {
    return fmt::format("{} \"{}\"{} at {:.0f},{:.0f} {:.0f}x{:.0f}", listed.className, listed.name,
                       listed.text ? " (" + *listed.text + ")" : "", listed.bounds.x, listed.bounds.y,
                       listed.bounds.width, listed.bounds.height);
}

bool takesTouches(const Node* node) {
    for (; node; node = node->parent())
        if (!node->touchable())
            return false;
    return true;
}

/// Looks at one screen at rest. What lies under the topmost node that covers the whole screen and takes its touches,
/// as a dialog's ground does, is out of reach by design, and is not looked at.
class Inspection {
public:
    Inspection(std::vector<ListedNode> tree, double dpi, bool touched)
        : tree_(std::move(tree)), dpi_(dpi), touched_(touched), stage_(runtime::display::Stage::current()) {
        const Rect screen(0, 0, stage_.stageWidth(), stage_.stageHeight());
        for (std::size_t index = 0; index < tree_.size(); ++index)
            if (contains(tree_[index].bounds, screen) && !dynamic_cast<const Sprite*>(tree_[index].node) &&
                takesTouches(tree_[index].node))
                layer_ = index;
    }

    std::vector<std::string> problems() {
        std::vector<const ListedNode*> pressed;
        std::vector<std::pair<const ListedNode*, Rect>> texts;
        for (std::size_t index = layer_; index < tree_.size(); ++index) {
            const ListedNode& listed = tree_[index];
            if (listed.alpha < faintest)
                continue;
            if (isPressed(listed) && !hidden(index, listed.bounds))
                pressed.push_back(&listed);
            if (const auto* text = dynamic_cast<const runtime::text::TextField*>(listed.node);
                text && listed.text && !listed.text->empty() && !hidden(index, inkOf(*text)))
                texts.emplace_back(&listed, inkOf(*text));
        }
        for (const ListedNode* button : pressed)
            checkButton(*button, pressed);
        for (std::size_t one = 0; one < texts.size(); ++one)
            for (std::size_t other = one + 1; other < texts.size(); ++other)
                checkTexts(texts[one], texts[other]);
        return std::move(problems_);
    }

private:
    /// Whether a picture drawn later lies over the whole of it, as a panel that takes the place of another does.
    bool hidden(std::size_t index, const Rect& area) const {
        for (std::size_t above = index + 1; above < tree_.size(); ++above) {
            const ListedNode& cover = tree_[above];
            if ((cover.className == "Image" || cover.className == "Quad") && cover.alpha >= 1 - faintest - 1e-9 &&
                !related(cover.node, tree_[index].node) && contains(cover.bounds.inflated(slack, slack), area))
                return true;
        }
        return false;
    }

    static bool isPressed(const ListedNode& listed) {
        return dynamic_cast<const runtime::controls::Button*>(listed.node) ||
               pressedPictures.contains(listed.className);
    }

    /// The stops of the map, and what else moves with it, may lie beyond the edge or under the legend.
    static bool scrolls(const Node* node) {
        for (; node; node = node->parent())
            if (dynamic_cast<const game::screens::map::MapSheet*>(node))
                return true;
        return false;
    }

    void checkButton(const ListedNode& button, const std::vector<const ListedNode*>& pressed) {
        const Rect screen(0, 0, stage_.stageWidth(), stage_.stageHeight());
        const Rect shown = button.bounds.intersection(screen);
        if (shown.empty())
            return;
        const bool scrolling = scrolls(button.node);
        if (!scrolling && !contains(screen.inflated(slack, slack), button.bounds))
            report("runs off the screen", button);

        // The player zooms the map, and with it the size of its stops.
        if (touched_ && !scrolling) {
            const auto* sprite = dynamic_cast<const Sprite*>(button.node);
            const Rect area = (sprite ? sprite->touchArea() : button.bounds).intersection(screen);
            const double side = std::min(area.width, area.height) / dpi_ * 25.4;
            if (side < game::ScreenFit::touchMillimetres - 0.05)
                report(fmt::format("can be touched on only {:.1f} mm", side), button);
        }

        if (Node* hit = stage_.hitTest(shown.centre()); !scrolling && !related(hit, button.node)) {
            const auto above = std::ranges::find(tree_, hit, &ListedNode::node);
            report("lies under " + (above == tree_.end() ? std::string("the native layer") : describe(*above)), button);
        }
        for (const ListedNode* other : pressed)
            if (other < &button && !related(other->node, button.node) && !scrolls(other->node) &&
                !overlap(other->bounds, button.bounds).empty())
                report("overlaps " + describe(*other), button);
    }

    void checkTexts(const std::pair<const ListedNode*, Rect>& one, const std::pair<const ListedNode*, Rect>& other) {
        // A shadow is the same text again.
        if (*one.first->text == *other.first->text || related(one.first->node, other.first->node))
            return;
        if (!overlap(one.second, other.second).empty())
            report("overlaps " + describe(*other.first), *one.first);
    }

    void report(const std::string& problem, const ListedNode& listed) {
        problems_.push_back(describe(listed) + " " + problem);
    }

    const std::vector<ListedNode> tree_;
    double dpi_;
    bool touched_;
    runtime::display::Stage& stage_;
    std::size_t layer_ = 0;
    std::vector<std::string> problems_;
};

class LayoutTest : public testing::TestWithParam<Shape> {};

/// Every screen that the tour reaches, at rest: each button can be touched on 7 mm on its shorter side wherever a
/// finger presses, lies whole on the screen and is not covered, and no text runs into other text.
TEST_P(LayoutTest, everyScreenOfTheTourIsLaidOutForFingers) {
    const Shape& shape = GetParam();
    const runtime::host::Options options = shape.on({});
    const bool touched = options.device.system != runtime::core::Capabilities::System::Desktop;
    std::vector<std::string> problems;
    for (const Leg& leg : legs) {
        if (!leg.walkedOn(options.device))
            continue;
        Tour tour(options, leg.name);
        tour.camera = [&](const std::string& picture) {
            Inspection inspection(tour.game().tree(), options.device.dpi, touched);
            for (const std::string& problem : inspection.problems())
                problems.push_back(picture + ": " + problem);
        };
        leg.walk(tour);
        tour.checkHealth();
    }
    EXPECT_THAT(problems, testing::IsEmpty()) << fmt::format("{}", fmt::join(problems, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutTest, testing::ValuesIn(shapes), [](const testing::TestParamInfo<Shape>& info) {
    std::string name(info.param.name);
    std::erase(name, '-');
    return name;
});

} // namespace
