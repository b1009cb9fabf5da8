#pragma once

#include "game/Prelude.hpp"
#include "runtime/controls/TextInput.hpp"

namespace game::ui::form {

/// A field of a form: a label above a box to type in. While it has the focus, the back key is not the hub's.
class TextInput : public Sprite {
public:
    /// `id` becomes its name.
    explicit TextInput(int width, const std::string& label = {}, const std::string& id = {}, bool passwordMode = false);

    Ref<runtime::controls::TextInput> inputText;
    /// Is told whether the field has gained the focus or lost it.
    Callback<bool, TextInput*> onFocusChange;

    std::string text() const { return inputText->text(); }
    void setText(std::string_view text) { inputText->setText(text); }
    void setMaxChars(int count) { inputText->setMaxChars(count); }
    /// The accepted characters, as in "0-9".
    void setRestrict(std::string_view restriction) { inputText->setRestrict(restriction); }

    bool hasError() const;
    void setHasError(bool hasError);
    void clearError() { setHasError(false); }

private:
    void onFocusIn();
    void onFocusOut();

    Ref<Quad> box_;
    /// Runs while a loss of the focus is not reported: a keyboard that is coming up may take it for a moment.
    Handle settling_;
};

} // namespace game::ui::form
