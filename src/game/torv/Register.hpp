#pragma once

#include "game/torv/Form.hpp"

namespace game::torv {

/// Creates a partner account, and then leads to the main menu.
class Register : public Form {
public:
    Register();

private:
    void createContent() override;
    void cleanUp() override;

    bool validate();
    void submit();
    void onRegistered();
    /// Moves the whole screen, so that the keyboard does not cover a password field.
    void onFocusChange(bool focused, Field* field);

    Ref<Field> name_;
    Ref<Field> email_;
    Ref<Field> password_;
    Ref<Field> confirmation_;
    Ref<Field> year_;
    Weak<Field> lastMovedFor_;
    Handle refocus_;
};

} // namespace game::torv
