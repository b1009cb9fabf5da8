/*
 * Appends each printed text as a line to one field on the stage's native layer.
 */
#include "game/utils/LogToScreen.hpp"

#include "game/Engine.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/text/TextField.hpp"

namespace game::utils {
namespace {

Weak<TextField>& sheet = perGame<Weak<TextField>>();

Ref<TextField> addSheet() {
    const Stage& stage = Stage::current();
    const TextFormat format{
        .size = 12 * Engine::SCALE, .color = 0xFFFFFF, .hAlign = HAlign::Left, .vAlign = VAlign::Top};
    const auto field = stage.nativeLayer().add<TextField>(stage.stageWidth(), stage.stageHeight(), "", format);
    field->setGlow(Glow{.blur = 8, .strength = 20});
    // Lets touches through to what lies under the full-screen sheet.
    field->setTouchable(false);
    return field;
}

} // namespace

void LogToScreen::print(const std::string& text) {
    // The reference is weak, so the field is made on the first print and again if it is gone.
    if (!sheet)
        sheet = addSheet();
    sheet->setText(sheet->text() + text + '\n');
}

} // namespace game::utils
