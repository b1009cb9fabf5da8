/*
 * Plays the partner service locally: each request builds its replies as JSON text and hands them
 * to `reply`, which delivers them after a short delay. Coins, experience and level are the only
 * state; `spin` and `claimLevelUp` change them and then send the new values with `sendPlayerVars`.
 * The other answers come from constants, settings or the arguments.
 */
#include "game/torv/CannedService.hpp"

#include "game/torv/TorvWrapper.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/motion/Timers.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace game::torv {
namespace {

using nlohmann::json;

// In seconds.
constexpr double replyDelay = 0.2;
constexpr int ownUserID = 48151623;
constexpr const char* guestName = "k7d2m9xq4w1zt8hb5nc3vf6ry0pj2sga";
constexpr const char* ownPortrait = "avatars/female.png";
constexpr int experiencePerLevel = 5000;
constexpr int levelUpCoins = 16000;

struct Totem {
    int id;
    int rank;
    int usedPercentage;
    const char* status;
    int payout;
};

// The table is constant, so spins do not wear these charms down: `getCharms` sends the same
// percentages each time.
constexpr Totem totems[] = {{12001601, 623371, 0, "worn", 2},      {12001335, 673934, 1, "worn", 2},
                            {12000514, 808489, 0, "worn", 1},      {12000349, 754521, 73, "worn", 1},
                            {12001810, 769112, 11, "carried", 1},  {12000468, 181849, 100, "carried", 2},
                            {12000464, 181847, 100, "carried", 2}, {12000472, 181851, 100, "carried", 1}};

std::string addressOf(const std::string& picture) {
    return Settings::current().get("artSetServer") + "/" + picture;
}

// Rounding, rather than cutting off, lets `most` come up too. Between 500 and 10500, a random
// value of 0.5 gives 500 + 5000 = 5500.
int drawBetween(int least, int most) {
    return least + static_cast<int>(std::lround(random() * (most - least)));
}

// Makes 17 players from short tables. The first five take the listed names and the rest are
// numbered by index, from Guest7105 to Guest7116. Portraits alternate, and the four levels repeat
// in turn.
json people() {
    constexpr int count = 17;
    constexpr const char* names[] = {"LuckyWren", "Hazelwick", "MoonlitOtter", "Bramblejack", "Tansy"};
    constexpr int levels[] = {1, 2, 5, 14};
    json list = json::array();
    for (int index = 0; index < count; ++index) {
        const std::string portrait = addressOf(index % 2 == 0 ? "avatars/male.png" : "avatars/female.png");
        list.push_back({{"thumbnailFullURLHighRes", portrait},
                        {"avatarName", index < std::ssize(names) ? names[index] : fmt::format("Guest{}", 7100 + index)},
                        {"userID", ownUserID + 1 + index},
                        {"thumbnailFullURLLowRes", portrait},
                        {"level", levels[index % std::size(levels)]}});
    }
    return list;
}

} // namespace

void CannedService::login() {
    // The account goes out first, so its values are there before `loginSuccess` is handled.
    sendPlayerVars();
    replyWith("dailyReward", {{"totalWon", 17000}, {"day", 1}});
    replyWith("loginSuccess", {{"session", Settings::current().get("partnerSession")}, {"userID", ownUserID}});
    replyWith("peopleChanged", people());
}

void CannedService::logout() {
    reply("logoutSuccess");
    reply("disconnected");
}

void CannedService::registerGuest() {
    replyWith("registerGuestSuccess", {{"password", Settings::current().get("partnerGuestPassword")},
                                       {"username", fmt::format("{}@{}", guestName, TorvWrapper::GUEST_DOMAIN())}});
}

void CannedService::registerUser() {
    reply("registerUserSuccess");
}

void CannedService::getCharms() {
    json list = json::array();
    for (const Totem& totem : totems)
        list.push_back({{"usedPercentage", totem.usedPercentage},
                        {"id", totem.id},
                        {"rank", totem.rank},
                        {"URL", addressOf(fmt::format("charms/{}.png", totem.id))},
                        {"status", totem.status},
                        {"payout", totem.payout}});
    replyWith("totems", list);
}

void CannedService::equipCharms() {
    reply("charmsEquipped", R"({"success":""})");
}

// The reply names only the amount won, while the account also gets a second draw on top. With 4000
// won and 900 more, 10000 coins become 14900, and the player sees the sum through
// `sendPlayerVars`.
void CannedService::spin() {
    const int won = drawBetween(500, 10500);
    replyWith("spinSuccess", {{"coinTotal", 0}, {"totalCoinsWon", won}});
    coins_ += won + drawBetween(500, 1500);
    // The rank is that of charm 12001810 in `totems`, and the percentage is the one listed there,
    // so the reward can be matched to a charm from `getCharms`.
    reply("charmReward", R"([{"usedPercentage":11,"reward":554,"rank":769112}])");
    experience_ += drawBetween(250, 750);
    // A level takes between 7 spins, at 750 each, and 20 spins, at 250 each. The surplus is not
    // carried over: 4900 + 300 goes back to 0, which keeps `XPToNextLevel` between 1 and 5000.
    if (experience_ >= experiencePerLevel) {
        experience_ = 0;
        // Only announces the new level; `level_` and the coins for it change in `claimLevelUp`.
        reply("levelUp");
    }
    sendPlayerVars();
}

void CannedService::claimLevelUp() {
    replyWith("levelUpClaimed", {{"coinsEarned", levelUpCoins}});
    ++level_;
    coins_ += levelUpCoins;
    sendPlayerVars();
}

void CannedService::sendChat(int fromUserID, const std::string& text) {
    replyWith("chat",
              {{"special", false}, {"category", 0}, {"text", text}, {"format", ""}, {"fromUserID", fromUserID}});
}

void CannedService::sendWhisper(int fromUserID, int toUserID, const std::string& text) {
    // Only a whisper to oneself is echoed; one to anybody else gets no reply.
    if (toUserID == fromUserID)
        replyWith(
            "chat",
            {{"category", 0}, {"text", text}, {"fromUserID", fromUserID}, {"isHelp", false}, {"toUserID", toUserID}});
}

void CannedService::requestTimeout() {
    reply("requestTimeout", R"({"requestTag":123})");
}

void CannedService::sendPlayerVars() {
    replyWith("playerVarsChanged", {{"thumbnailFullURLHighRes", addressOf(ownPortrait)},
                                    {"XPToNextLevel", experiencePerLevel - experience_},
                                    {"levelCap", 50},
                                    {"levelsEarned", 0},
                                    {"thumbnailFullURLLowRes", addressOf(ownPortrait)},
                                    {"levelsEarnedProcessing", 0},
                                    {"avatarName", "FernWanderer"},
                                    {"gems", 9},
                                    {"level", level_},
                                    {"coins", coins_},
                                    {"totalXPToLevel", experiencePerLevel},
                                    {"thumbnailURL", ownPortrait}});
}

void CannedService::reply(const std::string& name, const std::string& text) {
    // The name and text are copied into the timer's callback, so a reply shows the account as it
    // was at the request, even if another spin changes it during the delay. All replies wait
    // equally long, which is what keeps them in order.
    startTimeout(replyDelay, {this, [this, name, text] { deliver_(name, text); }});
}

void CannedService::replyWith(const std::string& name, const json& content) {
    // Compact output on one line. Chat text may hold invalid UTF-8, on which `dump` would throw by
    // default; with `replace` such bytes become the replacement character.
    reply(name, content.dump(-1, ' ', false, json::error_handler_t::replace));
}

} // namespace game::torv
