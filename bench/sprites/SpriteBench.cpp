#include "bench/GlWatch.hpp"
#include "bench/Timing.hpp"
#include "bench/sprites/BareLoop.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/Display.hpp"
#include "runtime/render/Renderer.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace bench::sprites {
namespace {

using namespace runtime;

/// The same scene as images on a stage.
class TreeLoop {
public:
    TreeLoop() {
        const auto atlas = core::make<render::Texture>(makeAtlas(true));
        std::vector<core::Ref<render::Texture>> cells;
        cells.reserve(atlasColumns * atlasColumns);
        for (int cell = 0; cell < atlasColumns * atlasColumns; ++cell)
            cells.push_back(core::make<render::Texture>(
                atlas.get(),
                core::Rect(cell % atlasColumns * cellSize, cell / atlasColumns * cellSize, cellSize, cellSize)));

        constexpr float degree = std::numbers::pi / 180;
        for (const Mover& mover : makeMovers()) {
            const auto image = stage_->add<display::Image>(cells[mover.cell]);
            image->alignPivot();
            image->setSize(spriteSize, spriteSize);
            image->setPosition(mover.x, mover.y);
            image->setRotation(mover.degrees * degree);
            image->setColor(mover.red << 16 | mover.green << 8 | mover.blue);
            movers_.push_back({image, mover.speedX, mover.speedY, mover.spin * degree});
        }
    }

    ~TreeLoop() {
        stage_ = nullptr;
        core::Object::collect();
    }

    void frame() {
        const double start = milliseconds(CLOCK_THREAD_CPUTIME_ID);
        for (auto& [image, speedX, speedY, spin] : movers_) {
            image->moveBy(speedX, speedY);
            image->setRotation(image->rotation() + spin);
            if (image->x() < 0 || image->x() > stageWidth)
                speedX = -speedX;
            if (image->y() < 0 || image->y() > stageHeight)
                speedY = -speedY;
        }
        moving.push_back(milliseconds(CLOCK_THREAD_CPUTIME_ID) - start);
        renderer_.draw(*stage_, {0, 0, stageWidth, stageHeight});
    }

    int drawCalls() const { return renderer_.drawCalls(); }

    /// The game's own loop over the images, apart from the drawing.
    std::vector<double> moving;

private:
    struct Moving {
        display::Image* image;
        float speedX, speedY, spin;
    };

    render::Renderer renderer_;
    core::Ref<display::Stage> stage_ = core::make<display::Stage>(stageWidth, stageHeight);
    std::vector<Moving> movers_;
};

/// Processor time rather than wall time, which other programs disturb. A whole frame counts the driver's threads too.
struct Timings {
    std::vector<double> beforeDraw;
    std::vector<double> whole;
    /// Inside glClear, where the software driver spends most of a millisecond after a frame of many triangles. Both
    /// loops pay it, so that it brings their ratio nearer 1.
    std::vector<double> clearing;

    /// Up to the draw call, less the clear: what a renderer that queues its clear until after that point shows.
    double beforeDrawLessClear() const { return median(beforeDraw) - median(clearing); }

    void measure(auto& loop, host::Display& display) {
        const double processStart = milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double threadStart = milliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double clearingBefore = glWatch.clearing;
        glWatch.handedOver.reset();
        loop.frame();
        clearing.push_back(glWatch.clearing - clearingBefore);
        glFinish();
        display.present();
        whole.push_back(milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processStart);
        beforeDraw.push_back(glWatch.handedOver.value() - threadStart);
    }
};

/// The two loops take turns frame by frame, so that both meet the same machine.
void tenThousandSprites(benchmark::State& state) {
    host::Display display(host::Display::Hidden, stageWidth, stageHeight);
    BareLoop bareLoop;
    TreeLoop treeLoop;
    Timings bare, tree;
    for ([[maybe_unused]] auto iteration : state) {
        tree.measure(treeLoop, display);
        bare.measure(bareLoop, display);
    }
    if (glGetError() != GL_NO_ERROR)
        return state.SkipWithError("GL reported an error");

    state.counters = {{"bareBeforeDrawMs", median(bare.beforeDraw)},
                      {"bareClearMs", median(bare.clearing)},
                      {"bareFrameMs", median(bare.whole)},
                      {"drawCalls", treeLoop.drawCalls()},
                      {"treeBeforeDrawMs", median(tree.beforeDraw)},
                      {"treeClearMs", median(tree.clearing)},
                      {"treeFrameMs", median(tree.whole)},
                      {"treeMoveMs", median(treeLoop.moving)},
                      {"ratioBeforeDraw", median(tree.beforeDraw) / median(bare.beforeDraw)},
                      {"ratioBeforeDrawLessClear", tree.beforeDrawLessClear() / bare.beforeDrawLessClear()},
                      {"ratioFrame", median(tree.whole) / median(bare.whole)}};
}

BENCHMARK(tenThousandSprites)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench::sprites
