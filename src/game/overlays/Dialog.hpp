#pragma once

#include "game/overlays/Overlay.hpp"

namespace game::overlays {

/// An overlay that leaves in the usual way. A button calls `playTransitionOut`, which ends in `close`; the back key
/// calls `close` at once. That fades out, removes the dialog and calls `onClosed`, once whatever is pressed meanwhile.
class Dialog : public Overlay {
public:
    explicit Dialog(Callback<> afterClosing = {}, bool fadesOut = true, double backdropAlpha = 0.9);

protected:
    /// Adds the button that closes the dialog, centred at `nextY`.
    void addLeaveButton(const std::string& label);

    void onReverseAnimComplete() override;
    void close() override;
    /// The last step of `close`: removes the dialog, then calls `onClosed`.
    virtual void finish();

    bool doFadeOut;
};

} // namespace game::overlays
