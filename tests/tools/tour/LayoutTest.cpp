#include "game/ScreenFit.hpp"
#include "game/screens/map/MapSheet.hpp"
#include "game/ui/panel/GuessItem.hpp"
#include "runtime/controls/Button.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/text/Face.hpp"
#include "runtime/text/TextField.hpp"
#include "tests/support/Shapes.hpp"
#include "tools/tour/Legs.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <set>

namespace support {

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

} // namespace support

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
/// At least this opaque, a picture hides what lies beneath it.
constexpr double opaque = 0.99;
/// The picture of a page in the partner's look.
constexpr const char* partnerGround = "torv_bg";
/// The least height of a capital on a phone or tablet, and on the tiles that name the items to find, which the player
/// reads most.
constexpr double leastCapital = game::ScreenFit::legibleCapital;
constexpr double leastCapitalOnTiles = game::ScreenFit::tileCapital;
constexpr double millimetresPerInch = 25.4;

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

/// How many stage pixels a pixel of the node's own is high.
double verticalScale(const Node& node) {
    const Point top = node.localToGlobal({0, 0});
    const Point bottom = node.localToGlobal({0, 1});
    return std::hypot(bottom.x - top.x, bottom.y - top.y);
}

/// In stage pixels: the height of the smallest capital of a text, as its faces draw them.
double smallestCapital(const runtime::text::TextField& text) {
    double smallest = std::numeric_limits<double>::infinity();
    for (const runtime::text::PlacedGlyph& glyph : text.layout().glyphs)
        smallest = std::min(smallest, glyph.face->capHeight() * glyph.size);
    return smallest * verticalScale(text);
}

int depth(const Node* node) {
    int levels = 0;
    for (; node; node = node->parent())
        ++levels;
    return levels;
}

/// How many levels down from the stage the nearest container lies that holds both.
int sharedDepth(const Node* one, const Node* other) {
    for (const Node* older = one; older; older = older->parent())
        if (isAncestor(older, other))
            return depth(older);
    return 0;
}

template <typename Type>
bool within(const Node* node) {
    for (; node; node = node->parent())
        if (dynamic_cast<const Type*>(node))
            return true;
    return false;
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
        for (const auto& [listed, ink] : texts)
            checkText(*listed, ink);
        checkGround();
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

    /// A page in the partner's look reaches the foot of the screen, as its picture does on a tablet: the dimmed screen
    /// beneath it does not show as a strip under it.
    void checkGround() {
        const double width = stage_.stageWidth();
        const double height = stage_.stageHeight();
        std::vector<std::pair<double, double>> spans;
        std::optional<double> pageTop;
        for (std::size_t index = layer_; index < tree_.size(); ++index) {
            const ListedNode& listed = tree_[index];
            const Rect& box = listed.bounds;
            if ((listed.className != "Image" && listed.className != "Quad") || listed.alpha < opaque || box.x > slack ||
                box.right() < width - slack || box.bottom() <= 0 || box.y >= height)
                continue;
            spans.emplace_back(std::max(0.0, box.y), std::min(height, box.bottom()));
            if (listed.texture == partnerGround)
                pageTop = spans.back().first;
        }
        if (!pageTop)
            return;
        std::ranges::sort(spans);
        double top = -1;
        double bottom = -1;
        for (const auto& [from, to] : spans) {
            if (from > bottom + slack) {
                if (top <= *pageTop && *pageTop <= bottom)
                    break;
                top = from;
            }
            bottom = std::max(bottom, to);
        }
        if (bottom < height - slack)
            problems_.push_back(
                fmt::format("the partner's page ends at {:.0f}, {:.0f} rows above the foot of the screen", bottom,
                            height - bottom));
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

    /// The picture that a text is written on: of those drawn before it that hold the box given to the text, a panel, a
    /// button's face or a tile, the one in the nearest container that holds both. A band that a text's box reaches
    /// beyond, as a title's does, is not its panel.
    const ListedNode* panelOf(const ListedNode& text) const {
        const ListedNode* panel = nullptr;
        int nearest = 0;
        for (const ListedNode& below : tree_) {
            if (&below == &text)
                break;
            if ((below.className != "Image" && below.className != "Quad") || below.alpha < faintest ||
                related(below.node, text.node) || !contains(below.bounds.inflated(slack, slack), text.bounds))
                continue;
            if (const int shared = sharedDepth(below.node, text.node); shared >= nearest) {
                panel = &below;
                nearest = shared;
            }
        }
        return panel;
    }

    /// Its letters lie on the screen and on their panel, and are large enough to read without effort.
    void checkText(const ListedNode& listed, const Rect& ink) {
        // The map's names move with it, beyond the edges, and shrink as the player zooms out.
        if (scrolls(listed.node))
            return;
        const Rect screen(0, 0, stage_.stageWidth(), stage_.stageHeight());
        if (!contains(screen.inflated(slack, slack), ink))
            report(fmt::format("is written beyond the screen, at {:.0f},{:.0f} {:.0f}x{:.0f}", ink.x, ink.y, ink.width,
                               ink.height),
                   listed);
        else if (const ListedNode* panel = panelOf(listed);
                 panel && !contains(panel->bounds.inflated(slack, slack), ink))
            report(fmt::format("is written beyond its panel, at {:.0f},{:.0f} {:.0f}x{:.0f}, on ", ink.x, ink.y,
                               ink.width, ink.height) +
                       describe(*panel),
                   listed);

        if (!touched_)
            return;
        const auto& text = dynamic_cast<const runtime::text::TextField&>(*listed.node);
        const double least = within<game::ui::panel::GuessItem>(&text) ? leastCapitalOnTiles : leastCapital;
        if (const double capital = smallestCapital(text) / dpi_ * millimetresPerInch; capital < least - 0.005)
            report(fmt::format("has capitals of only {:.2f} mm", capital), listed);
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

class LayoutTest : public testing::TestWithParam<support::Shape> {};

/// Every screen that the tour reaches, at rest: each button can be touched on 7 mm on its shorter side wherever a
/// finger presses, lies whole on the screen and is not covered; no text runs into other text, beyond the screen or
/// beyond its panel, and on a phone or tablet each has capitals at least 1.2 mm high, 1.3 mm on the item tiles. A page
/// in the partner's look reaches the foot of the screen.
TEST_P(LayoutTest, everyScreenOfTheTourIsLaidOutForFingers) {
    const support::Shape& shape = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutTest, testing::ValuesIn(support::shapes),
                         [](const testing::TestParamInfo<support::Shape>& info) {
                             std::string name(info.param.name);
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
