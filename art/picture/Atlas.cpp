/*
 * Collects named pictures, then packs them into one sheet and describes it in an XML index. Adding
 * a region only stores it, and regions refer to their picture by its position in a shared list.
 * Writing makes one cell for each stored picture in that same order, so a region's picture index
 * also finds its cell. That order has to be kept from the cells through the packing to the index.
 */
#include "art/picture/Atlas.hpp"

#include "art/picture/Files.hpp"
#include "art/picture/Packing.hpp"

#include <algorithm>
#include <stdexcept>

#include <pugixml.hpp>

namespace art::picture {
namespace {

/// Fills `cell` with the picture, inset by `extrusion`, and with its nearest edge pixels around it.
void pasteExtruded(Picture& sheet, const Picture& picture, const Rect& cell, int extrusion) {
    // With an extrusion of 2, a picture 10 wide has a cell 14 wide: columns 0 to 2 read picture
    // column 0, and columns 11 to 13 read column 9.
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x)
            sheet.at(cell.x + x, cell.y + y) = picture.at(std::clamp(x - extrusion, 0, picture.width() - 1),
                                                          std::clamp(y - extrusion, 0, picture.height() - 1));
}

/// The visible pixels with a clear one all round, where there is room, so that edges still fade when filtered.
Rect trimmedArea(const Picture& picture) {
    // In a picture 10 wide whose visible columns are 3 to 6, this gives x 2 and width 6. A wholly
    // clear picture has empty bounds at 0, which grow to a single clear pixel, so trimming never
    // leaves nothing to store.
    const Rect visible = picture.visibleBounds();
    const int left = std::max(0, visible.x - 1), top = std::max(0, visible.y - 1);
    return {left, top, std::min(picture.width(), visible.right() + 1) - left,
            std::min(picture.height(), visible.bottom() + 1) - top};
}

} // namespace

void Atlas::add(std::string name, Picture picture, Trim trim, double scale) {
    // Pasting clamps to the picture's last column and row, so there must be at least one of each.
    if (picture.empty())
        throw std::invalid_argument("The atlas region \"" + name + "\" has no pixels");
    if (std::ranges::find(regions_, name, &Region::name) != regions_.end())
        throw std::invalid_argument("The atlas already has a region \"" + name + "\"");

    // The frame keeps the full size, and trimming only shifts its corner: cutting 2 columns from
    // the left gives x -2.
    Rect frame{0, 0, picture.width(), picture.height()};
    if (trim == Trim::yes) {
        const Rect area = trimmedArea(picture);
        frame.x = -area.x;
        frame.y = -area.y;
        picture = picture.cropped(area);
    }
    // The search comes after trimming, so pictures that differ only in their clear margins share
    // pixels while each region keeps its own frame. An index equal to the size means that none was
    // found.
    const std::size_t index = std::ranges::find(pictures_, picture) - pictures_.begin();
    if (index == pictures_.size())
        pictures_.push_back(std::move(picture));
    regions_.push_back({std::move(name), index, frame, scale});
}

void Atlas::write(const std::filesystem::path& sheetFile) const {
    std::vector<Rect> cells;
    for (const Picture& picture : pictures_)
        cells.push_back({0, 0, picture.width() + 2 * extrusion_, picture.height() + 2 * extrusion_});
    const auto packing = pack(cells, maxSide_);
    if (!packing)
        throw std::runtime_error(sheetFile.string() + ": the pictures do not fit a sheet of " +
                                 std::to_string(maxSide_) + " pixels a side");

    Picture sheet(packing->width, packing->height);
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        pasteExtruded(sheet, pictures_[i], packing->places[i], extrusion_);
    // Qualified because the plain name would find the member function here.
    picture::write(sheet, sheetFile);
    writeIndex(sheetFile, packing->places);
}

void Atlas::writeIndex(const std::filesystem::path& sheetFile, const std::vector<Rect>& cells) const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("TextureAtlas");
    root.append_attribute("imagePath") = sheetFile.filename().c_str();
    for (const Region& region : regions_) {
        const Picture& picture = pictures_[region.picture];
        pugi::xml_node node = root.append_child("SubTexture");
        node.append_attribute("name") = region.name.c_str();
        // The cell includes the repeated border, which the index must skip: a cell at 64 with an
        // extrusion of 2 gives 66.
        node.append_attribute("x") = cells[region.picture].x + extrusion_;
        node.append_attribute("y") = cells[region.picture].y + extrusion_;
        node.append_attribute("width") = picture.width();
        node.append_attribute("height") = picture.height();
        // The frame is left out where trimming removed nothing.
        if (region.frame != Rect{0, 0, picture.width(), picture.height()}) {
            node.append_attribute("frameX") = region.frame.x;
            node.append_attribute("frameY") = region.frame.y;
            node.append_attribute("frameWidth") = region.frame.width;
            node.append_attribute("frameHeight") = region.frame.height;
        }
        if (region.scale != 1)
            node.append_attribute("scale") = region.scale;
    }
    const auto indexFile = std::filesystem::path(sheetFile).replace_extension(".xml");
    if (!document.save_file(indexFile.c_str(), "  "))
        throw std::runtime_error(indexFile.string() + ": cannot be written");
}

} // namespace art::picture
