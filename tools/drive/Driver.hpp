#pragma once

#include "runtime/host/Harness.hpp"

#include <nlohmann/json_fwd.hpp>

namespace drive {

using runtime::host::ListedNode;

/// Picks visible nodes, as in `{.text = "Play", .within = "MainMenu"}`. What is left empty matches anything.
struct Query {
    std::string className;
    std::string name;
    /// A part of the text shown.
    std::string text;
    std::string texture;
    /// The class of an ancestor.
    std::string within;
};

/// The real game in the harness.
class Driver : public runtime::host::Harness {
public:
    /// The stand-in extensions are installed, and the stores can be filled, but the game is not running yet.
    explicit Driver(const runtime::host::Options& options);

    /// Puts the entry object on the stage. The first screen comes some frames later.
    void launch();

    /// The assets are loaded and the configuration is read.
    bool started() const;

    /// The class of the current screen; empty while there is none.
    std::string screen() const;
    /// First waits for the game to have started.
    void page(const std::string& id);

    /// The main store, or a named one.
    nlohmann::json store(const std::string& name = {}) const;

    /// In drawing order; `find` gives the topmost.
    std::vector<ListedNode> findAll(const Query& query) const;
    std::optional<ListedNode> find(const Query& query) const;
    bool shows(const Query& query) const { return find(query).has_value(); }
    bool waitFor(const Query& query, double seconds = 30);
    bool waitForScreen(const std::string& className, double seconds = 30);
    /// Waits for the node to appear and come to rest, and taps its centre. Throws when it does not come.
    void tapOn(const Query& query);

    /// Of the stage.
    double width() const;
    double height() const;
};

} // namespace drive
