#include "game/EngineWrapper.hpp"

#include "game/Engine.hpp"
#include "runtime/core/Diagnostics.hpp"

namespace game {
namespace {

/// An exception carries no stack trace, so its message has to stand in for one.
void traceUncaughtError(const std::string& message) {
    trace("UNHANFLED ERROR OCCURED");
    trace(message);
    trace("ERROR MESSAGE IS : " + message);
    trace("ERROR stackTrace IS : " + message);
}

} // namespace

EngineWrapper::EngineWrapper() {
    on(Event::addedToStage, {this, &EngineWrapper::start});
}

void EngineWrapper::start() {
    off(Event::addedToStage, this);
    Diagnostics::current().uncaughtError.connect({this, traceUncaughtError});
    add<Engine>();
}

} // namespace game
