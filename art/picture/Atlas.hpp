#pragma once

#include "art/picture/Picture.hpp"

#include <filesystem>
#include <string>

namespace art::picture {

/// Whether a region's transparent margins are left out of the sheet and recorded as a frame.
enum class Trim { no, yes };

/// Named pictures that are packed into one sheet with an XML index.
class Atlas {
public:
    /// Each region's edge pixels are repeated `extrusion` times around it, so that filtering never reads a neighbour.
    explicit Atlas(int maxSide = 2048, int extrusion = 2) : maxSide_(maxSide), extrusion_(extrusion) {}

    /// Throws if the name is taken. Equal pictures share their place on the sheet. The game takes `scale` pixels of
    /// the picture for one unit of size, which keeps it sharp where it is enlarged.
    void add(std::string name, Picture picture, Trim trim = Trim::no, double scale = 1);

    /// Writes the sheet (PNG or JPEG, by its extension) and, beside it, the index with the extension ".xml".
    /// Throws if the pictures do not fit.
    void write(const std::filesystem::path& sheetFile) const;

private:
    struct Region {
        std::string name;
        std::size_t picture = 0;
        /// The untrimmed picture, relative to the top left corner of what is stored.
        Rect frame;
        double scale = 1;
    };

    void writeIndex(const std::filesystem::path& sheetFile, const std::vector<Rect>& cells) const;

    int maxSide_;
    int extrusion_;
    std::vector<Picture> pictures_;
    std::vector<Region> regions_;
};

} // namespace art::picture
