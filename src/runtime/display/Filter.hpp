#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Object.hpp"
#include "runtime/render/Modes.hpp"

#include <vector>

namespace runtime::render {
class Layer;
class Painter;
} // namespace runtime::render

namespace runtime::display {

class Node;

/// Changes the picture of the node that it is set on, descendants included. Distances are in stage pixels.
class Filter : public core::Object {
public:
    /// The output is kept until the content or the filter changes or the node moves. A cached one is also kept while
    /// the node only slides.
    void cache() { cached_ = true; }
    bool isCached() const { return cached_; }

    /// A neutral filter is skipped.
    virtual bool isNeutral() const { return false; }

    /// A filter that only recolours each pixel on its own may say how. Where that gives the same picture, the node is
    /// then drawn in that tone, without a layer and a pass of its own; a cached filter always has its layer.
    virtual const render::Tone* tone() const { return nullptr; }

protected:
    using LayerPointer = std::shared_ptr<render::Layer>;

    /// A subclass calls it when one of its settings has changed.
    void changed();

    /// How far the output reaches beyond the content, and how far a pixel of it looks for its input.
    virtual double padding() const { return 0; }
    virtual double reach() const { return padding(); }

    /// Makes the output from the drawn content. `content` is the whole node's rectangle, in the layer's pixels.
    virtual LayerPointer apply(render::Painter& painter, const render::Layer& input,
                               const core::Rect& content) const = 0;

private:
    friend class Node;
    friend class TreePainter;
    struct Output;

    std::vector<Node*> users_;
    std::shared_ptr<Output> output_;
    bool cached_ = false;
    bool settingsChanged_ = false;
};

} // namespace runtime::display
