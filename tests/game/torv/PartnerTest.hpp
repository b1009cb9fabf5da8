#pragma once

#include "game/torv/TorvWrapper.hpp"
#include "runtime/host/Extensions.hpp"
#include "tests/game/screens/play/PlayTest.hpp"

#include <fstream>

namespace support {

/// The partner's extension with a server that the test plays. It notes every request, and leaves the answer to the
/// client's canned replies unless it is told to take them.
class PartnerService : public runtime::host::Extension {
public:
    bool takesRequests = false;
    std::map<std::string, std::vector<runtime::host::Arguments>> requests;

    runtime::host::Value call(const std::string& function, const runtime::host::Arguments& arguments) override {
        requests[function].push_back(arguments);
        return takesRequests;
    }
};

/// The partner edition on a phone, with no server for its pictures.
class PartnerTest : public PlayTest {
protected:
    using TorvWrapper = game::torv::TorvWrapper;

    static constexpr const char* email = "fern@example.com";
    static constexpr const char* password = "open sesame";

    PartnerTest() {
        useDevice("android-phone");
        options.manifest = "useTorvale,true";
        options.settings["artSetServer"] = "https://localhost:1";
    }

    void optIn() {
        store("optInShown", true);
        store("torvaleOptIn", true);
    }

    void storeAccount() {
        optIn();
        store("torvUsername", email);
        store("torvPassword", password);
    }

    /// As `start`, with `service` in place of the stand-in.
    void startWithService(bool takesRequests) {
        prepare();
        auto extension = std::make_unique<PartnerService>();
        service = extension.get();
        service->takesRequests = takesRequests;
        runtime::host::Extensions::current().install(game::torv::Torvale::extensionID, std::move(extension));
        game().launch();
        ASSERT_TRUE(game().waitUntil([this] { return game().started(); }));
        game().wait(2);
    }

    /// Ends on the main menu, with a service that from then on answers only through `reply`.
    void startLoggedIn() {
        storeAccount();
        startWithService(false);
        press("Continue");
        service->takesRequests = true;
        service->requests.clear();
    }

    void reply(const std::string& name, const std::string& text = {}) {
        runtime::host::Extensions::current()
            .openContext(game::torv::Torvale::extensionID)
            ->postStatus(game::torv::Torvale::codePrefix + name, text);
        game().frame();
    }

    static TorvWrapper& session() { return *Root::inst->torv; }
    void press(const std::string& label) { player().press(label); }

    void typeInto(const std::string& field, const std::string& text) {
        game().tapOn({.name = field});
        game().type(text);
    }

    void dismissAlert(const std::string& text) {
        EXPECT_TRUE(game().shows({.text = text, .within = "Alert"})) << text;
        press("Close");
        EXPECT_TRUE(game().waitUntil([this] { return !shows("Alert"); }));
    }

    /// Neither in the log nor in a file under the home folder.
    void expectHidden(std::initializer_list<std::string> secrets) {
        for (const std::string& secret : secrets) {
            EXPECT_FALSE(logged(secret)) << secret;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(options.home)) {
                std::ostringstream bytes;
                if (entry.is_regular_file())
                    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
                EXPECT_EQ(bytes.str().find(secret), std::string::npos) << secret << " lies in " << entry.path();
            }
        }
    }

    PartnerService* service = nullptr;
};

} // namespace support
