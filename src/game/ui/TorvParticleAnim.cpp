/*
 * Wraps one particle system, chosen by name, in a sprite that joins its container and the frame
 * scheduler as it is built. The render calls place the emitter before they start it: one pair
 * shapes the effect by the largest radius, the other by the spread of the emitter. After `clean`
 * the system is neither drawn nor advanced, so a later render call would show nothing.
 */
#include "game/ui/TorvParticleAnim.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/display/ParticleSystem.hpp"
#include "runtime/motion/FrameScheduler.hpp"

#include <stdexcept>

namespace game::ui {

namespace {

Ref<ParticleSystem> makePreset(std::string_view psType) {
    const Config* config = Config::getInstance();
    if (psType == TorvParticleAnim::DAILY_RETURN_BONUS)
        return make<ParticleSystem>(*config->radialParticle, config->psTexture);
    if (psType == TorvParticleAnim::BET_ANIM)
        return make<ParticleSystem>(*config->psBet, Engine::inst->assets->getTexture("torv_coin"));

    const bool ticket = psType == TorvParticleAnim::TICKET_FOUND;
    // Without this check an unknown name would end up with the golden sparkles.
    if (!ticket && psType != TorvParticleAnim::CHARM_ANIM)
        throw std::invalid_argument("unknown particle preset: " + std::string(psType));
    auto sparkles = make<ParticleSystem>(ticket ? *config->psTicket : *config->psGolden, config->psTexture);
    sparkles->config.blend = ParticleSystem::brightening;
    if (ticket)
        sparkles->setName("TicketParticleAnim");
    return sparkles;
}

// Cuts each value towards zero on its own: an x of -3.7 becomes -3 and a width of 10.9 becomes 10.
Rect wholePixels(const Rect& rect) {
    return {std::trunc(rect.x), std::trunc(rect.y), std::trunc(rect.width), std::trunc(rect.height)};
}

} // namespace

TorvParticleAnim::TorvParticleAnim(Sprite* container, std::string_view psType) : ps(makePreset(psType)) {
    ps->scaleSizes(Engine::SCALE);
    addChild(ps);
    scheduler().add(ps);
    setTouchable(false);
    container->addChild(this);
}

// With `defaultMaxRadius` false the radius stays as it is, be it the preset's or the one that an
// earlier call set.
void TorvParticleAnim::renderDayDigit(const Rect& rect, bool defaultMaxRadius) {
    if (defaultMaxRadius)
        ps->config.maxRadius = std::trunc(rect.width);
    ps->emitter = wholePixels(rect).centre();
    ps->start();
}

void TorvParticleAnim::renderBet(const Rect& rect) {
    renderDayDigit(rect, true);
}

// A picture at x 100 that is 40 wide gives an area from 60 to 140, centred on its left edge. The
// position is the one within the picture's parent, so this sprite must share that coordinate
// space.
void TorvParticleAnim::renderParticles(const Node* clickedItem) {
    const Rect picture = wholePixels({clickedItem->x(), clickedItem->y(), clickedItem->width(), clickedItem->height()});
    renderCharm({picture.x - picture.width, picture.y, 2 * picture.width, picture.height});
}

void TorvParticleAnim::renderCharm(const Rect& rect) {
    const Rect area = wholePixels(rect);
    ps->emitter = area.centre();
    // The variance reaches out to both sides of the centre, hence the halves: an area 80 wide
    // spreads 40 each way.
    ps->config.emitterVariance = {area.width / 2, area.height / 2};
    ps->start();
}

void TorvParticleAnim::stop() {
    ps->stop(true);
}

void TorvParticleAnim::clean() {
    stop();
    scheduler().remove(ps);
    removeChild(ps);
}

} // namespace game::ui
