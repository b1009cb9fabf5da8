#pragma once

#include "game/overlays/Dialog.hpp"
#include "game/ui/form/TextInput.hpp"

namespace game::torv {

/// What the login and the registration form share. A form leads somewhere by setting `onClosed` before it closes.
class Form : public overlays::Dialog {
protected:
    using Field = ui::form::TextInput;

    Form();

    void onDisconnected() override { close(); }
    void cleanUp() override;

    // Each adds its piece at `nextY` and moves that on.
    TextField* addTitle(const std::string& text);
    TextField* addIntroduction(const std::string& text);
    Field* addField(const std::string& label, const std::string& id, double gap, bool passwordMode = false,
                    int width = 0);
    TextField* addErrorText(double gap);
    /// Flush with the right edge of the content, or with the left. It does not move `nextY`.
    void addButton(const std::string& label, bool onTheRight, Callback<const std::string&> onPressed);

    void clearErrors();
    /// Whether a validator's result is good. If not, the field is marked and the result is shown.
    bool check(Field* field, const std::string& result);
    bool checkAccount(Field* email, Field* password);

private:
    /// For the tab key, without which a password would run on in the field above it.
    void focusNextField();
    void fadeErrorText(double alpha);

    std::vector<Ref<Field>> fields_;
    Ref<TextField> errorText_;
};

} // namespace game::torv
