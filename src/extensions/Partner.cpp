/*
 * Decides for each request whether to take it or leave it to the caller. A request is taken only
 * if it is in the table and its setting names one of three behaviours; the bad answer, if there is
 * one, is posted as a status event before the call returns.
 */
#include "extensions/Partner.hpp"

#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Settings.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

namespace extensions {
namespace {

constexpr std::string_view codePrefix = "com.torvale.";

/// The requests that the service answers, each with the reply that says it succeeded.
constexpr std::pair<std::string_view, std::string_view> successReplies[] = {
    {"login", "loginSuccess"},
    {"logout", "logoutSuccess"},
    {"registerGuest", "registerGuestSuccess"},
    {"registerUser", "registerUserSuccess"},
    {"getCharms", "totems"},
    {"equipCharms", "charmsEquipped"},
    {"spin", "spinSuccess"},
    {"claimLevelUp", "levelUpClaimed"},
    {"sendChat", "chat"},
    {"sendWhisper", "chat"},
};

/// No JSON, nor anything else.
constexpr std::string_view unreadable = "zz{";

} // namespace

runtime::host::Value Partner::call(const std::string& request, const runtime::host::Arguments& /*arguments*/) {
    // The projection compares the request with the first item of each pair.
    const auto* const found =
        std::ranges::find(successReplies, request, &std::pair<std::string_view, std::string_view>::first);
    if (found == std::end(successReplies))
        return false;
    const std::string behaviour = runtime::core::Settings::current().get("partner." + request);
    if (behaviour == "silent") {
        runtime::core::trace("Stand-in partner | " + request + " is not answered");
    } else if (behaviour == "garbled") {
        // For "login" this posts the code "com.torvale.loginSuccess" with the unreadable text.
        runtime::core::trace("Stand-in partner | " + request + " is answered with what cannot be read");
        postStatus(std::string(codePrefix) + std::string(found->second), std::string(unreadable));
    } else if (behaviour == "drops") {
        runtime::core::trace("Stand-in partner | the connection is lost instead of answering " + request);
        postStatus(std::string(codePrefix) + "disconnected");
    } else {
        // Any other setting declines, just like a request that is not in the table.
        return false;
    }
    // True also for "silent": the request counts as taken, so the caller waits for an answer that
    // is not posted.
    return true;
}

} // namespace extensions
