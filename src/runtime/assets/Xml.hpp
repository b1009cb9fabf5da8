#pragma once

#include <memory>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace runtime::assets {

/// A parsed document. Include <pugixml.hpp> to read it, starting from `document_element()`.
using Xml = std::shared_ptr<const pugi::xml_document>;

constexpr std::size_t largestXmlFile = 8 << 20;

/// Throws `std::runtime_error` when the text is not well formed.
Xml parseXml(std::string_view text);

} // namespace runtime::assets
