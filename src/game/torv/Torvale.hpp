#pragma once

#include "game/torv/CannedService.hpp"
#include "game/torv/Secrets.hpp"
#include "game/torv/vo/CharmVO.hpp"
#include "runtime/host/Extension.hpp"

#include <map>

namespace game::torv {

/// The client of the partner service. A request returns at once and goes to the partner's extension; what that
/// declines, the client answers itself with canned replies. Either way a reply reaches, later and unparsed, the
/// callback that was last given for its kind.
class Torvale : public Owner {
public:
    using Reply = Callback<const std::string&>;

    static constexpr const char* extensionID = "com.torvale.TorvaleANE";
    /// A status event's code is this and the name of the reply.
    static constexpr const char* codePrefix = "com.torvale.";

    static constexpr int GENDER_FEMALE = 1;
    static constexpr int GENDER_MALE = 4;
    static constexpr int AVATARDESIGN_FEMALE = 10402;
    static constexpr int AVATARDESIGN_MALE = 10403;
    static constexpr const char* LOGLEVEL_NONE = "NONE";
    static constexpr const char* LOGLEVEL_WARN = "WARN";
    static constexpr const char* LOGLEVEL_ALL = "ALL";

    /// What the service sends without being asked.
    struct Pushes {
        Reply dailyReward;
        Reply charmReward;
        Reply playerVarsChanged;
        Reply levelUp;
        Reply peopleChanged;
        Reply chat;
        Reply requestTimeout;
    };

    /// Throws `std::runtime_error` when the extension is not installed.
    Torvale();

    /// Of the last login.
    int userID = 0;
    /// Every reply passes through this before it is logged or shown.
    Secrets secrets;

    void init(const std::string& logLevel = LOGLEVEL_NONE, const Pushes& pushes = {});
    void setGameID(int gameID = 457);
    void setRequestTimeout(int timeout = 10);
    int requestTimeout() const { return requestTimeout_; }
    std::string getPasswordHash(const std::string& password);

    void login(const std::string& email, const std::string& passwordHash, const std::string& env, Reply onSuccess,
               Reply onError, Reply onDisconnected);
    void logout(Reply onSuccess, Reply onError);
    void registerGuest(const std::string& email, const std::string& password, int gender, int avatarDesign,
                       const std::string& env, Reply onSuccess, Reply onError);
    void registerUser(const std::string& avatarName, const std::string& email, const std::string& password, int day,
                      int month, int year, const std::string& env, Reply onSuccess, Reply onError);

    void getCharms(Reply onList);
    void equipCharms(const std::vector<vo::CharmVO>& charms, Reply onDone);
    void spin(int lines = 50, int betPerLine = 60, Reply onSuccess = {}, Reply onError = {});
    void claimLevelUp(Reply onClaimed);

    void sendChat(const std::string& text);
    void sendWhisper(int toUserID, const std::string& text);
    void simulateRequestTimeout();

private:
    /// Whether the extension has taken the request, and so will answer it.
    bool send(const std::string& request, const runtime::host::Arguments& arguments = {});
    void onStatus(const std::string& code, const std::string& text);

    runtime::host::Extension* context_;
    CannedService canned_;
    /// By the name of the reply.
    std::map<std::string, Reply> slots_;
    int requestTimeout_ = 10;
};

} // namespace game::torv
