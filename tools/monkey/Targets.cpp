/*
 * Turns a listing of the node tree into points worth touching. A node counts when it listens for
 * touches, lies at least partly on the stage, and is what a hit test finds there, directly or
 * through a descendant.
 */
#include "tools/monkey/Targets.hpp"

#include "runtime/display/Stage.hpp"
#include "runtime/input/TouchEvent.hpp"

namespace tools::monkey {
namespace {

using runtime::core::Point;
using runtime::core::Rect;
using runtime::display::Node;
using runtime::display::Stage;

std::string firstTextIn(int index, const std::vector<drive::ListedNode>& nodes) {
    // Descendants follow their ancestor directly, so the first smaller parent index ends the
    // subtree: below node 3, parents 3 and 4 belong to it, parent 1 does not.
    for (int next = index + 1; next < std::ssize(nodes) && nodes[next].parent >= index; ++next)
        if (nodes[next].text && !nodes[next].text->empty())
            return *nodes[next].text;
    return {};
}

} // namespace

bool reaches(Point point, const Node* node) {
    const Node* touched = Stage::current().hitTest(point);
    while (touched && touched != node)
        touched = touched->parent();
    return touched != nullptr;
}

std::vector<Target> targetsAmong(const std::vector<drive::ListedNode>& nodes) {
    const Rect screen(0, 0, Stage::current().stageWidth(), Stage::current().stageHeight());
    std::vector<Target> targets;
    for (int index = 0; index < std::ssize(nodes); ++index) {
        const drive::ListedNode& node = nodes[index];
        if (!node.node->hasEventListener(runtime::input::TouchEvent::touch))
            continue;
        // A node from x = -100 to 50 is probed at 25, the middle of its visible part.
        const Rect shown = node.bounds.intersection(screen);
        if (!shown.empty() && reaches(shown.centre(), node.node))
            targets.push_back({node.className + " " + node.name + " " + firstTextIn(index, nodes), shown.centre()});
    }
    return targets;
}

} // namespace tools::monkey
