#pragma once

#include "game/torv/Form.hpp"

namespace game::torv {

/// Logs in to a partner account.
class Login : public Form {
public:
    /// The callback runs when the form has closed after a login, unless the daily return bonus has come between.
    explicit Login(Callback<> a_onLoginSucces);

private:
    void createContent() override;
    void submit();
    void fillTestAccount();

    Callback<> onLoginSucces;
    Ref<Field> email_;
    Ref<Field> password_;
};

} // namespace game::torv
