#pragma once

#include "tools/drive/Driver.hpp"

#include <map>

namespace bench {

/// What the frames of a run have cost.
class FrameLog {
public:
    void add(const std::string& screen, double milliseconds, int drawCalls);

    /// The time that this share of the frames stay within, to the next hundredth of a millisecond.
    double timeWithin(double share) const;

    long frames = 0;
    double longest = 0;
    std::string screenOfLongest;
    int mostDrawCalls = 0;

private:
    /// Frames by hundredths of a millisecond. A list of them all would show in the memory that is measured.
    std::map<int, long> counts_;
};

/// The game in the harness, drawing every frame that a window would draw. It logs the processor time that the frame
/// thread spends outside GL on each frame, with the touches before it.
class MeteredGame : public drive::Driver {
public:
    MeteredGame(const runtime::host::Options& options, FrameLog& log);

    void frame() override;
    void down(int id, runtime::core::Point position) override;
    void move(int id, runtime::core::Point position) override;
    void up(int id) override;

private:
    void meter(const std::function<void()>& work);

    FrameLog& log_;
    double spent_ = 0;
    int framesDrawn_ = 0;
    int framesChanged_ = 0;
};

} // namespace bench
