/*
 * Takes the partner edition through opt-in, login, registration, logout and lost connections, and
 * checks what the player sees, what is stored for the next start and that secrets stay out of log
 * and files. A test controls the service in one of two ways: through `PartnerService`, which
 * records requests and lets `reply` answer them, or through `partner.` settings that make the
 * default service fail in a given manner. Starting again within a test keeps what is stored, which
 * is how automatic logins are reached. The last two tests address the client and the masking of
 * secrets directly.
 */
#include "game/screens/map/MapSheet.hpp"
#include "game/torv/DailyReturnBonus.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/input/Keyboard.hpp"
#include "tests/game/torv/PartnerTest.hpp"

namespace {

using game::torv::Torvale;
using testing::ElementsAre;
using PartnerSession = support::PartnerTest;

// Used just to check that it appears nowhere, so a value that no longer matches the canned reply
// would pass unnoticed. The guest password below is also compared with the session and would fail.
constexpr const char* cannedSession = "e81f4c07a29db653f0c8e71a4b92d506";
constexpr const char* cannedGuestPassword = "qm3x8rwt1ykd62hzpa9vcn4ebf7ujs05";
constexpr const char* loginSuccess = R"({"session":"0badc0de","userID":7})";
constexpr const char* timeOut = R"({"error":"timeout"})";

TEST_F(PartnerSession, WithTheEditionOffNothingOfItRunsOrLoads) {
    options.manifest = "";
    // A stored account and a service able to answer are both in place, so the silence checked
    // below must come from the empty manifest.
    storeAccount();
    startWithService(false);
    // Asking for the edition's pages by name must not open them either.
    for (const char* page : {"torvStartupFirst", "torv_home", "dailyReturnBonus"})
        game().page(page);
    EXPECT_EQ(game().screen(), "MainMenu");
    EXPECT_FALSE(game().shows({.name = "torv_play"}));

    enterFreePlay("easy");
    player().win();
    EXPECT_FALSE(shows("TicketDispenser") || shows("GameOverTorv"));
    EXPECT_TRUE(service->requests.empty());
    EXPECT_FALSE(Root::assets->hasTexture("qz_slots"));
    EXPECT_FALSE(logged("torvale_"));
}

TEST_F(PartnerSession, WithoutItsExtensionTheGameRunsWithoutTheEdition) {
    allowUncaughtErrors = true;
    prepare();
    // Has to come between `prepare` and `launch`, the same moment at which `startWithService` puts
    // its own service in.
    runtime::host::Extensions::current().install(Torvale::extensionID, nullptr);
    game().launch();
    ASSERT_TRUE(game().waitForScreen("MainMenu"));
    EXPECT_TRUE(logged("[Torvale error] Failed to initialize"));
    EXPECT_FALSE(game().shows({.name = "torv_play"}));
}

TEST_F(PartnerSession, TheOptInComesOnceAndTheMainMenuLeadsBackToIt) {
    start();
    EXPECT_EQ(game().screen(), "");
    press("Play without slots");
    ASSERT_TRUE(game().waitForScreen("MainMenu"));

    // The store outlives the restart, so the question already answered is not put again, and the
    // button on the main menu is the way back to it.
    start();
    EXPECT_FALSE(shows("OptIn"));
    game().tapOn({.name = "torv_play"});
    game().tapOn({.name = "downloadApp"});
    ASSERT_TRUE(game().waitForScreen("TorvStartupFirst"));
    EXPECT_EQ(game().store()["torvaleOptIn"], true);

    // Closing the edition's first screen takes the opt-in back.
    game().tapOn({.name = "closeBtn"});
    EXPECT_EQ(game().screen(), "MainMenu");
    EXPECT_EQ(game().store()["torvaleOptIn"], false);
}

TEST_F(PartnerSession, AGuestIsLoggedInAgainAfterARestartAndThroughTheSharedLogin) {
    optIn();
    startWithService(false);
    press("(Female)");
    ASSERT_TRUE(game().waitForScreen("DailyReturnBonus"));
    EXPECT_EQ(session().guestGender, "female");
    const auto request = service->requests["registerGuest"].at(0);
    // The address carries 32 hexadecimal digits before the guest domain, and the password sent
    // with it is 16 letters or digits. The session does not keep that password: it holds the one
    // that the service's answer brings.
    EXPECT_THAT(request[0].text(), testing::MatchesRegex("guest[0-9a-f]{32}@" + TorvWrapper::GUEST_DOMAIN()));
    EXPECT_THAT(request[1].text(), testing::MatchesRegex("[0-9a-zA-Z]{16}"));
    EXPECT_EQ(request[3].number(), Torvale::AVATARDESIGN_FEMALE);
    EXPECT_EQ(session().loggedInPassword, cannedGuestPassword);

    // The first restart can use the login that the game stored itself. For the second those
    // details are cleared, so the login has to come from the shared one, and it must again be
    // known as a guest's.
    for (const bool onlyShared : {false, true}) {
        if (onlyShared)
            Root::inst->storage->clearTorvaleUserDetails();
        start();
        EXPECT_EQ(game().screen(), "DailyReturnBonus");
        EXPECT_FALSE(shows("LoadingSpinner"));
        EXPECT_EQ(session().loggedInPassword, cannedGuestPassword);
        EXPECT_EQ(game().store()["loggedInAsGuest"], true);
    }
    expectHidden({request[1].text(), cannedGuestPassword, cannedSession});

    // The check at the start of each round makes sure that no earlier tap resets the opt-in; the
    // last one does.
    for (int tap = 0; tap < game::torv::DailyReturnBonus::tapsToReset; ++tap) {
        ASSERT_EQ(game().screen(), "DailyReturnBonus");
        game().tapOn({.texture = "torv_dailyReturnBonus"});
    }
    EXPECT_EQ(game().store()["optInShown"], false);
    press("(Male)");
    EXPECT_EQ(game().screen(), "MainMenu");
}

TEST_F(PartnerSession, ALevelPickedWhileLoggedOutStartsAfterTheLoginForm) {
    optIn();
    // Stored as true so that the check after the login shows the form setting it to false.
    store("loggedInAsGuest", true);
    start();
    game().page("mainMenu");
    game().wait(2);
    player().leaveMainMenuBy("Play Campaign");
    game().wait(5);
    const auto* sheet = static_cast<game::screens::map::MapSheet*>(game().find({.className = "MapSheet"}).value().node);
    game().tap(sheet->thumbOf(0)->stageBounds().centre());
    EXPECT_TRUE(game().waitFor({.className = "TorvStartupFirst", .within = "Map"}));
    game().page("mainMenu");
    game().wait(2);

    player().leaveMainMenuBy("Free Play");
    game().tapOn({.text = "Practice Mode"});
    game().tapOn({.texture = "bg0", .within = "LevelSelect"});
    press("Login");
    typeInto("email", email);
    // Tab must move the focus to the password field, since the next text is typed without choosing
    // a field. Its four characters are one short of the minimum, so the form complains and sends
    // nothing.
    runtime::input::Keyboard::current().press(runtime::input::key::tab);
    game().type("open");
    press("Login");
    EXPECT_TRUE(showsText("Password must be at least 5 characters."));
    EXPECT_FALSE(shows("LoadingSpinner"));

    // Typing adds to what the field holds, so this completes the password begun above.
    typeInto("password", " sesame");
    press("Login");
    ASSERT_TRUE(game().waitForScreen("DailyReturnBonus"));
    EXPECT_EQ(game().store()["torvUsername"], email);
    EXPECT_EQ(game().store()["loggedInAsGuest"], false);
    EXPECT_FALSE(Root::USER_TYPE_INPUT_ON);
    // The level picked before the login was kept: leaving the bonus screen leads straight into it,
    // with no second choice.
    press("Continue");
    player().win();
    EXPECT_TRUE(shows("GameOverTorv"));
    expectHidden({password, cannedSession});
}

TEST_F(PartnerSession, AfterAFailedAutomaticLoginAnotherAccountLogsInAndIsTheOneKept) {
    optIn();
    store("torvUsername", "guest0@guests.example.com");
    store("torvPassword", "guest's word");
    store("loggedInAsGuest", true);
    // With `true` the service takes the request for itself, so the automatic login stays open
    // until the error below is sent.
    startWithService(true);
    reply("loginError", R"({"error":"Login credentials are wrong"})");
    dismissAlert("Wrong email or password");
    ASSERT_TRUE(game().waitForScreen("MainMenu"));

    // From here on the client's canned replies answer, and the login through the form succeeds.
    service->takesRequests = false;
    player().leaveMainMenuBy("Free Play");
    game().tapOn({.text = "Practice Mode"});
    game().tapOn({.texture = "bg0", .within = "LevelSelect"});
    press("Login");
    typeInto("email", email);
    typeInto("password", password);
    press("Login");
    ASSERT_TRUE(game().waitForScreen("DailyReturnBonus"));

    // The restart proves which account was stored: the failed guest's details must not come back.
    start();
    EXPECT_EQ(game().screen(), "DailyReturnBonus");
    EXPECT_EQ(session().loggedInUser, email);
    EXPECT_EQ(session().loggedInPassword, password);
    EXPECT_EQ(game().store()["torvUsername"], email);
    EXPECT_EQ(game().store()["loggedInAsGuest"], false);
}

TEST_F(PartnerSession, FailedLoginsAreAlertedAndLeaveTheFormUsable) {
    optIn();
    startWithService(true);
    press("(Male)");
    // The error carries a password of its own, which the last check of this test looks for in the
    // log and the files.
    reply("registerGuestError", R"({"error":"taken","password":"leaked-1"})");
    dismissAlert("Guest registration failed! Please try again");

    press("Login");
    typeInto("email", email);
    typeInto("password", password);
    // An empty name stands for no answer at all, in which case the loop waits out the time limit.
    // A success whose text is no JSON object counts as a failure too, and the password is masked
    // even in the alert that quotes the answer.
    const std::tuple<const char*, const char*, const char*> failures[] = {
        {"loginError", timeOut, "Login  connection timed out, please try again"},
        {"loginError", R"({"error":"Login credentials are wrong"})", "Wrong email or password, please try again"},
        {"loginError", R"({"error":"Banned"})", "Banned"},
        {"loginError", "no user with open sesame", "Login error:\nno user with ***"},
        {"loginSuccess", R"(["open sesame"])", "Login error:\n[\"***\"]"},
        {"", "", "Login  connection timed out, please try again"}};
    // Nothing is typed again between the rounds, so the form has to keep its entries after each
    // failure.
    for (const auto& [name, text, alert] : failures) {
        press("Login");
        ASSERT_TRUE(shows("LoadingSpinner"));
        *name ? reply(name, text) : game().wait(TorvWrapper::answerSeconds);
        EXPECT_FALSE(shows("LoadingSpinner"));
        dismissAlert(alert);
        EXPECT_TRUE(shows("Login")) << alert;
    }
    // A failed login stores no account.
    EXPECT_FALSE(game().store().contains("torvUsername"));

    press("Login");
    reply("loginSuccess", loginSuccess);
    EXPECT_TRUE(game().waitForScreen("MainMenu"));
    // An event that the game does not know is still logged with its text, so the session value
    // from the login just made must be masked there.
    reply("surprise", "0badc0de");
    EXPECT_TRUE(logged("Event details, code: com.torvale.surprise, level: ***"));

    allowUncaughtErrors = true;
    // The text breaks off within the token, so it cannot be parsed. One uncaught error is
    // expected, and its report must not quote the token.
    reply("playerVarsChanged", R"({"token":"leaked-2)");
    EXPECT_EQ(game().stats().uncaughtErrors, 1);
    expectHidden({password, "0badc0de", "leaked-1", "leaked-2"});
}

TEST_F(PartnerSession, AnAutomaticLoginReachesTheMainMenuWithoutARewardAndAfterAFailure) {
    storeAccount();
    startWithService(true);
    reply("loginSuccess", loginSuccess);
    // A login without a daily reward keeps the spinner for about 1.5 s: it is still up after 1.4
    // s, and the menu must come within the next 0.2 s.
    game().wait(1.4);
    EXPECT_TRUE(shows("LoadingSpinner"));
    EXPECT_TRUE(game().waitForScreen("MainMenu", 0.2));
    EXPECT_FALSE(shows("LoadingSpinner"));
    expectHidden({password});

    // However it fails, the attempt ends: the player may log in from then on.
    const std::tuple<const char*, const char*, const char*> failures[] = {
        {"loginError", timeOut, "Login  connection timed out"},
        {"loginError", R"({"error":"Login credentials are wrong"})", "Wrong email or password"},
        {"loginSuccess", "<html>Bad gateway</html>", "Login error:\n<html>Bad gateway</html>"},
        {"", "", "Login  connection timed out"}};
    for (const auto& [name, text, alert] : failures) {
        SCOPED_TRACE(alert);
        startWithService(true);
        *name ? reply(name, text) : game().wait(TorvWrapper::answerSeconds);
        EXPECT_FALSE(shows("LoadingSpinner"));
        dismissAlert(alert);
        EXPECT_EQ(game().screen(), "MainMenu");
        EXPECT_TRUE(session().canLogIn());
        // Both answers belong to the attempt that has just ended. Neither the bonus screen nor a
        // login may come of them.
        reply("dailyReward", R"({"totalWon":5,"day":2})");
        reply("loginSuccess", loginSuccess);
        EXPECT_EQ(game().screen(), "MainMenu");
        EXPECT_FALSE(session().loggedIn()) << "an answer that comes too late";
    }
}

TEST_F(PartnerSession, ALostConnectionIsRestoredSilently) {
    startLoggedIn();
    const auto attempts = [this] { return service->requests["login"].size(); };
    // While the game is suspended no login is sent, although 6 s are longer than the pause between
    // attempts. Resuming sends one at once.
    game().suspend();
    reply("disconnected");
    game().wait(6);
    EXPECT_FALSE(session().loggedIn());
    EXPECT_EQ(attempts(), 0);

    game().resume();
    EXPECT_EQ(attempts(), 1);
    // The first attempt has to run out of time, and the pause before the next has to pass; the
    // extra half second leaves room for the second request to be sent.
    game().wait(TorvWrapper::answerSeconds + TorvWrapper::silentRetrySeconds + 0.5);
    EXPECT_EQ(attempts(), 2) << "an attempt without an answer fails, and is made again";
    reply("loginError", timeOut);
    game().wait(TorvWrapper::silentRetrySeconds - 0.2);
    EXPECT_EQ(attempts(), 2);
    // The connection goes 0.2 s before the third attempt is due. Offline, that attempt is held
    // back however long it takes.
    game().setOnline(false);
    game().wait(11);
    EXPECT_EQ(attempts(), 2);

    service->takesRequests = false;
    game().setOnline(true);
    game().wait(20);
    // Exactly one more login in 20 s: it succeeds, and the attempts end with it.
    EXPECT_EQ(attempts(), 3);
    EXPECT_TRUE(session().loggedIn() && !session().disconnected() && !session().autoLoggingIn());
    EXPECT_EQ(game().screen(), "MainMenu");
    EXPECT_FALSE(shows("Alert") || shows("LoadingSpinner"));
}

TEST_F(PartnerSession, ALogoutEndsTheLoginOnlyOnceTheServiceConfirmsIt) {
    startLoggedIn();
    // Sends the request and leaves the session as it is. An error keeps the player logged in and
    // allows another try; the state changes with the confirmation.
    session().logOut();
    reply("logoutError", "not now");
    EXPECT_TRUE(session().loggedIn());
    EXPECT_TRUE(logged("TorvWrapper | logoutError not now"));

    session().logOut();
    EXPECT_EQ(service->requests["logout"].size(), 2u);
    reply("logoutSuccess");
    EXPECT_FALSE(session().loggedIn());
    EXPECT_TRUE(session().disconnected());
    EXPECT_EQ(game().screen(), "MainMenu");
    EXPECT_FALSE(shows("Alert") || shows("LoadingSpinner"));
}

TEST_F(PartnerSession, ALostConnectionIsTriedAgainEveryFiveSecondsHoweverTheAttemptFails) {
    struct Case {
        const char* login;
        /// The service fails the logins from the start, and not only once the connection is lost.
        bool fromStart;
        std::size_t leastLogins, mostLogins;
    };
    // The first attempt comes before the count. One that is not answered fails after its wait for an answer, and the
    // next comes 5 s later.
    for (const auto& [login, fromStart, leastLogins, mostLogins] :
         {Case{"drops", false, 11, 12}, {"garbled", false, 11, 12}, {"silent", false, 1, 2}, {"drops", true, 6, 8}}) {
        SCOPED_TRACE(std::string(login) + (fromStart ? " from the start" : ""));
        storeAccount();
        if (fromStart)
            options.settings["partner.login"] = login;
        start();
        if (fromStart) {
            EXPECT_TRUE(shows("LoadingSpinner"));
        } else {
            press("Continue");
            ASSERT_EQ(game().screen(), "MainMenu");
            // Changed in the running game, after the first login has been answered, so that just
            // the attempts to reconnect fail.
            runtime::core::Settings::current().set("partner.login", login);
            reply("disconnected");
        }
        // Taken before the attempts are counted. One timer more is allowed for the attempt under
        // way; a timer left behind by each attempt would add up to about twelve within the minute.
        const int timersBefore = game().stats().timers;
        const auto loginsSent = [this] {
            // A login shows in the log in one of two forms, depending on whether the service
            // answered it or did something else instead. Both have to be counted.
            return std::ranges::count_if(logLines(), [](const std::string& line) {
                return line.find("Stand-in partner | login ") != std::string::npos ||
                       line.ends_with("instead of answering login");
            });
        };
        clearLog();
        game().wait(60);
        EXPECT_GE(loginsSent(), leastLogins);
        EXPECT_LE(loginsSent(), mostLogins);
        EXPECT_LE(game().stats().timers, timersBefore + 1) << "the timers end with the attempts";
        EXPECT_FALSE(session().loggedIn());

        // The player's own login goes at once; once the service answers again, so is the connection restored.
        clearLog();
        // Sent while the service still fails, so the connection is restored by a later attempt.
        // The 31 s allow for a login without an answer to run out first.
        session().loginUser(email, password);
        EXPECT_EQ(loginsSent(), 1);
        runtime::core::Settings::current().set("partner.login", "answers");
        EXPECT_TRUE(game().waitUntil([] { return session().loggedIn(); }, 31));
        EXPECT_FALSE(session().disconnected() || session().autoLoggingIn());
        EXPECT_LE(game().stats().timers, timersBefore + 1);
    }
}

TEST_F(PartnerSession, AGuestRegistersThroughTheFormAndKeepsTheNewAccount) {
    optIn();
    // Supplies the address for the form, which is why no step below types one.
    options.settings["userEmail"] = email;
    startWithService(false);
    press("(Male)");
    EXPECT_TRUE(session().playingAsGuest);
    EXPECT_EQ(session().guestGender, "male");
    game().waitForScreen("DailyReturnBonus");
    game().page("torv_home");
    EXPECT_FALSE(showsText("Login"));
    press("Register Account");

    // The form names one problem at a time, in this order, and each step then fills the field
    // complained of. The year takes two steps: of "19x" the digits 19 stay, "907" is added, and
    // the field stops at four digits, so 1990 is what the request carries.
    const std::tuple<const char*, const char*, const char*> steps[] = {
        {"Character name cannot be left blank", "name", "Fern"},
        {"Password cannot be left blank", "password", password},
        {"Both passwords must match!", "password2", password},
        {"Year of birth cannot be left blank", "dob_yyyyy", "19x"},
        {"Incorrect Year of birth", "dob_yyyyy", "907"}};
    for (const auto& [complaint, field, text] : steps) {
        press("Register");
        EXPECT_TRUE(showsText(complaint)) << complaint;
        typeInto(field, text);
        // Compares pointers, not text: the table has to hold `password` itself, as an equal
        // literal need not share its address.
        EXPECT_EQ(Root::inst->y() != 0, text == password) << "only a password field moves the screen";
    }

    service->takesRequests = true;
    press("Register");
    EXPECT_EQ(service->requests["registerUser"].at(0).at(5).number(), 1990);
    // The refusal leaves the form filled in, so pressing the button again is enough once the
    // canned replies are back.
    reply("registerUserError", "taken");
    dismissAlert("registration error:\ntaken");
    service->takesRequests = false;
    press("Register");
    ASSERT_TRUE(game().waitForScreen("MainMenu"));
    EXPECT_EQ(game().store()["loggedInAsGuest"], false);
    EXPECT_FALSE(session().playingAsGuest);

    reply("disconnected");
    game().wait(1);
    // The restart logs in with what was stored, which must now be the registered account and no
    // longer the guest's.
    start();
    EXPECT_EQ(session().loggedInUser, email);
    EXPECT_EQ(session().loggedInPassword, password);
    expectHidden({password, cannedGuestPassword});
}

TEST_F(PartnerSession, RegistrationsWithoutAnAnswerEndInAnAlertAndMayBeMadeAgain) {
    optIn();
    options.settings["userEmail"] = email;
    options.settings["partner.registerGuest"] = "silent";
    options.settings["partner.registerUser"] = "silent";
    start();
    // Each registration waits behind the spinner, gives up with its alert, and leaves its late answer unheard.
    const auto expectGivenUp = [this](const std::string& request, const char* alert, const std::string& named) {
        // Looks 1 s before the time limit and again half a second after it, so that giving up too
        // early fails as well as not giving up.
        game().wait(TorvWrapper::answerSeconds - 1);
        EXPECT_TRUE(shows("LoadingSpinner"));
        game().wait(1.5);
        EXPECT_FALSE(shows("LoadingSpinner"));
        dismissAlert(alert);
        // A success with another account's name, sent after the attempt was given up. It may leave
        // its line in the log and nothing else.
        reply(request + "Success", R"({"username":"late@example.com","password":"late"})");
        game().wait(1);
        EXPECT_FALSE(shows("LoadingSpinner"));
        EXPECT_TRUE(logged("the late answer to a " + named + " that has already ended is dropped"));
        // Lets the service answer from now on, so the caller can repeat the same registration and
        // see it succeed.
        runtime::core::Settings::current().set("partner." + request, "answers");
    };

    press("(Male)");
    expectGivenUp("registerGuest", "Guest registration failed! Please try again", "guest registration");
    EXPECT_EQ(game().screen(), "TorvStartupFirst");
    EXPECT_NE(session().loggedInUser, "late@example.com");
    press("(Male)");
    ASSERT_TRUE(game().waitForScreen("DailyReturnBonus"));

    session().loadRegister();
    for (const auto& [field, text] :
         {std::pair{"name", "Fern"}, {"password", password}, {"password2", password}, {"dob_yyyyy", "1990"}})
        typeInto(field, text);
    press("Register");
    expectGivenUp("registerUser", "Registration connection timed out, please try again", "registration");
    EXPECT_TRUE(shows("Register"));
    // The guest account stays in use after the failed registration and is replaced once one
    // succeeds.
    EXPECT_EQ(game().store()["loggedInAsGuest"], true);
    press("Register");
    ASSERT_TRUE(game().waitForScreen("MainMenu"));
    EXPECT_EQ(game().store()["loggedInAsGuest"], false);
}

TEST_F(PartnerSession, ARegistrationAnsweredWithWhatCannotBeReadIsNotTakenForDone) {
    optIn();
    options.settings["userEmail"] = email;
    start();
    press("(Male)");
    ASSERT_TRUE(game().waitForScreen("DailyReturnBonus"));

    // Set after the guest is registered, so that just the second registration gets the unreadable
    // answer.
    runtime::core::Settings::current().set("partner.registerUser", "garbled");
    session().loadRegister();
    for (const auto& [field, text] :
         {std::pair{"name", "Fern"}, {"password", password}, {"password2", password}, {"dob_yyyyy", "1990"}})
        typeInto(field, text);
    press("Register");
    game().wait(1);
    EXPECT_FALSE(shows("LoadingSpinner"));
    dismissAlert("registration error:\nzz{");
    EXPECT_TRUE(shows("Register"));
    EXPECT_EQ(game().store()["loggedInAsGuest"], true);
    EXPECT_NE(session().loggedInUser, email);
    // The unreadable text is handled as a failed registration and shown in the alert; it must not
    // escape as an exception.
    EXPECT_EQ(game().stats().uncaughtErrors, 0);
}

TEST_F(PartnerSession, CannedRepliesComeLaterAndInOrder) {
    start();
    Torvale client;
    std::vector<std::string> heard;
    // Each reply writes its name to one list, so the list shows both which callbacks ran and in
    // which order.
    const auto note = [&](const char* name) { return Torvale::Reply{&client, [&, name] { heard.push_back(name); }}; };
    client.init(Torvale::LOGLEVEL_ALL, {note("daily"), note("charm"), note("vars"), note("levelUp"), note("people"),
                                        note("chat"), note("timeout")});
    client.login(email, client.getPasswordHash(password), "", note("login"), {}, note("disconnected"));
    game().wait(0.15);
    // Still empty after 0.15 s and complete 0.1 s later: replies are delivered after the call has
    // returned, not during it.
    EXPECT_TRUE(heard.empty());
    game().wait(0.1);
    // Taking the list out also empties it, so the second half starts afresh.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("vars", "daily", "login", "people"));

    client.spin(50, 1, note("spin"));
    client.sendWhisper(client.userID + 1, "to another");
    client.sendWhisper(client.userID, "to myself");
    client.equipCharms({{1, 2}, {3, 4}}, note("equipped"));
    client.logout(note("logout"), {});
    game().wait(0.25);
    // All requests go out without waiting, and the answers keep their order. The spin brings its
    // own reply, then charm and vars; the whisper to another user brings nothing, the one to
    // oneself brings chat; the logout is followed by the disconnection.
    EXPECT_THAT(heard, ElementsAre("spin", "charm", "vars", "chat", "equipped", "logout", "disconnected"));
    EXPECT_TRUE(logged(R"(Charms stringified: {"charms":[{"id":1,"rank":2},{"id":3,"rank":4}]})"));
}

TEST(PartnerSecrets, AreMaskedWhereverTheyStand) {
    game::torv::Secrets secrets;
    // The quote inside the word matters: in JSON it is written with a backslash, and that form has
    // to be masked too.
    secrets.remember(R"(my"word)");
    // A value is masked by its key, in any case and also within a longer name such as
    // PasswordHash, and whether it is text or a number. An escaped quote does not end it, a text
    // that breaks off is masked to its end, and in an address the value stops at the ampersand.
    // The bare word in a sentence, or a key without a value, stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"session":"ab12","userID":7})", R"({"session":"***","userID":7})"},
        {R"({"a":{"PasswordHash" : "x\",y"},"token":12})", R"({"a":{"PasswordHash" : "***"},"token":***})"},
        {R"({"password":"cut off\)", R"({"password":"***)"},
        {"GET /?password=abc&user=fern", "GET /?password=***&user=fern"},
        {R"({"error":"my\"word is wrong"})", R"({"error":"*** is wrong"})"},
        {"The password is too short", "The password is too short"},
        {"token:", "token:"}};
    for (const auto& [text, hidden] : cases)
        EXPECT_EQ(secrets.hiddenIn(text), hidden);
}

} // namespace
