#pragma once

#include "game/torv/Torvale.hpp"
#include "runtime/host/Extension.hpp"

#include <nlohmann/json.hpp>

namespace tools::fuzz {

/// Answers each request with what a script lists for it, as in {"spin": [["spinSuccess", {"totalCoinsWon": 900}]]}.
class ScriptedPartner : public runtime::host::Extension {
public:
    explicit ScriptedPartner(const nlohmann::json& script) : script_(script) {}

    runtime::host::Value call(const std::string& request, const runtime::host::Arguments& /*arguments*/) override {
        if (!script_.contains(request))
            return false;
        for (const nlohmann::json& reply : script_[request])
            if (reply.is_array() && reply.size() == 2 && repliesLeft_-- > 0)
                postStatus(game::torv::Torvale::codePrefix + textOf(reply[0]), textOf(reply[1]));
        return true;
    }

private:
    static std::string textOf(const nlohmann::json& value) {
        return value.is_string() ? value.get<std::string>() : value.dump();
    }

    const nlohmann::json& script_;
    /// A reply can lead to a request, and so on without end.
    int repliesLeft_ = 300;
};

} // namespace tools::fuzz
