#pragma once

namespace runtime::text {

class GlyphMesh {};

} // namespace runtime::text
