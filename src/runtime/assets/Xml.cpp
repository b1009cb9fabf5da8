/*
 * Turns XML text into a shared, read-only document, or throws with the parser's own description.
 */
#include "runtime/assets/Xml.hpp"

#include <pugixml.hpp>

#include <stdexcept>

namespace runtime::assets {

Xml parseXml(std::string_view text) {
    const auto document = std::make_shared<pugi::xml_document>();
    // `load_buffer` parses a private copy, so the document outlives `text`.
    if (const auto result = document->load_buffer(text.data(), text.size()); !result)
        throw std::runtime_error(result.description());
    return document;
}

} // namespace runtime::assets
