#pragma once

#include "game/torv/Form.hpp"

namespace game::torv {

/// Logs in to a partner account.
class Login : public Form {
public:
    /// The callback runs when the form has closed after a login, unless the daily return bonus has come between.
    explicit Login(Callback<> onLoggedIn);

private:
    void createContent() override;
    void submit();
    void fillTestAccount();

    Callback<> onLoginSuccess;
    Ref<Field> email_;
    Ref<Field> password_;
};

} // namespace game::torv
