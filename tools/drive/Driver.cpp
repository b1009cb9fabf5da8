/*
 * Adds knowledge of the game to the harness: it puts the game on the stage, reads its screen and
 * stores, and looks for visible nodes. A search takes a new list from `tree()`, in which a node
 * refers to its parent by index, and gives back copies. The waiting methods repeat such a look
 * through `waitUntil`, and `tapOn` joins them with a test for rest, so that a tap does not miss a
 * node that is still moving in.
 */
#include "tools/drive/Driver.hpp"

#include "extensions/StandIns.hpp"
#include "game/EngineWrapper.hpp"
#include "game/Root.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/display/Stage.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace drive {
namespace {

// Climbs by index until a parent is negative. The node itself does not count as its own ancestor.
// The indices hold for the whole list only, so `nodes` must not be a filtered one.
bool liesWithin(const std::string& className, const ListedNode& node, const std::vector<ListedNode>& nodes) {
    for (int index = node.parent; index >= 0; index = nodes[index].parent)
        if (nodes[index].className == className)
            return true;
    return false;
}

// Class, name and texture must be equal, while a part is enough for the text: "Play" finds "Play
// again". A node without a text or texture fails a query that asks for one. The climb through the
// ancestors comes last, when the cheaper tests have passed.
bool matches(const Query& query, const ListedNode& node, const std::vector<ListedNode>& nodes) {
    return (query.className.empty() || node.className == query.className) &&
           (query.name.empty() || node.name == query.name) &&
           (query.text.empty() || (node.text && node.text->find(query.text) != std::string::npos)) &&
           (query.texture.empty() || node.texture == query.texture) &&
           (query.within.empty() || liesWithin(query.within, node, nodes));
}

} // namespace

Driver::Driver(const runtime::host::Options& options) : Harness(options) {
    extensions::installStandIns();
}

void Driver::launch() {
    runtime::display::Stage::current().nativeLayer().add<game::EngineWrapper>();
}

bool Driver::started() const {
    // The pointer is tested first, since it is null while there is no root. An empty `mapLevels`
    // then counts as not started.
    return game::Root::inst && !game::Root::inst->mapLevels.empty();
}

std::string Driver::screen() const {
    const game::Root* root = game::Root::inst;
    return root && root->currentScreen ? runtime::host::classNameOf(*root->currentScreen) : "";
}

void Driver::page(const std::string& id) {
    if (!waitUntil([this] { return started(); }))
        throw std::runtime_error("the game has not started");
    game::Root::inst->loadPageByID(id);
}

nlohmann::json Driver::store(const std::string& name) const {
    return runtime::storage::Store(name.empty() ? game::utils::LocalStorage::storeName() : name).dump();
}

std::vector<ListedNode> Driver::findAll(const Query& query) const {
    const std::vector<ListedNode> nodes = tree();
    std::vector<ListedNode> found;
    // `matches` gets the full list and not `found`, because the parents' indices point into it.
    std::ranges::copy_if(nodes, std::back_inserter(found),
                         [&](const auto& node) { return matches(query, node, nodes); });
    return found;
}

std::optional<ListedNode> Driver::find(const Query& query) const {
    const std::vector<ListedNode> found = findAll(query);
    return found.empty() ? std::nullopt : std::optional(found.back());
}

bool Driver::waitFor(const Query& query, double seconds) {
    return waitUntil([&] { return shows(query); }, seconds);
}

bool Driver::waitForScreen(const std::string& className, double seconds) {
    return waitUntil([&] { return screen() == className; }, seconds);
}

void Driver::tapOn(const Query& query) {
    constexpr int stillFrames = 3;
    constexpr double longestEntrance = 5;
    const auto stage = runtime::core::Rect{0, 0, width(), height()};
    std::optional<ListedNode> node;
    int stillFor = 0;
    // Compares the node with the one from the check before. The first check has nothing to
    // compare, so a node that rests from the start passes at the fourth: 0, 1, 2, 3. A shift of
    // 0.1 still counts as rest, and one of 0.5 sets the count back to 0, as do a change of alpha,
    // an empty or invisible node and a centre off the stage.
    const auto hasSettled = [&] {
        const auto before = std::exchange(node, find(query));
        const bool still = node && before && (node->bounds.centre() - before->bounds.centre()).length() < 0.2 &&
                           node->alpha == before->alpha && node->alpha > 0 && !node->bounds.empty() &&
                           stage.contains(node->bounds.centre());
        stillFor = still ? stillFor + 1 : 0;
        return stillFor >= stillFrames;
    };
    // Its result is not needed: if the node never came, `node` is empty below and that throws.
    waitFor(query);
    waitUntil(hasSettled, longestEntrance);
    // Only a node that is missing or has its centre off the stage is an error. One that never
    // rests, such as a pulsing button, is tapped where it was last seen when the time is up.
    if (!node || !stage.contains(node->bounds.centre()))
        throw std::runtime_error(
            fmt::format("on {}, nothing to tap has class \"{}\", name \"{}\", text \"{}\", texture \"{}\"", screen(),
                        query.className, query.name, query.text, query.texture));
    tap(node->bounds.centre());
}

double Driver::width() const {
    return runtime::display::Stage::current().stageWidth();
}

double Driver::height() const {
    return runtime::display::Stage::current().stageHeight();
}

} // namespace drive
