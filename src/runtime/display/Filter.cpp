/*
 * Marks a filter's settings as changed and has the parent of each node using it redrawn.
 */
#include "runtime/display/Filter.hpp"

#include "runtime/display/Node.hpp"

namespace runtime::display {

void Filter::changed() {
    settingsChanged_ = true;
    for (Node* user : users_)
        user->redrawParent();
}

} // namespace runtime::display
