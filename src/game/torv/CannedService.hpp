#pragma once

#include "game/Prelude.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace game::torv {

/// The fixed answers of the partner service, and a small account that grows with every spin. Each reply comes 200 ms
/// after its request, and those of one request in order.
class CannedService : public Owner {
public:
    /// `deliver` gets the name and the text of each reply.
    explicit CannedService(Callback<const std::string&, const std::string&> deliver) : deliver_(std::move(deliver)) {}

    void login();
    void logout();
    void registerGuest();
    void registerUser();
    void getCharms();
    void equipCharms();
    void spin();
    void claimLevelUp();
    void sendChat(int fromUserID, const std::string& text);
    void sendWhisper(int fromUserID, int toUserID, const std::string& text);
    void requestTimeout();

private:
    void reply(const std::string& name, const std::string& text = {});
    void replyWith(const std::string& name, const nlohmann::json& content);
    void sendPlayerVars();

    Callback<const std::string&, const std::string&> deliver_;
    int coins_ = 10000;
    int experience_ = 0;
    int level_ = 10;
};

} // namespace game::torv
