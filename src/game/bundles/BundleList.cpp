/*
 * Reads the list of art sets from a stored value or from the shipped file, offers a built-in one,
 * and tells which rule a list breaks. Both readers sort by `idx`, on which the rule check relies
 * when it compares each `idx` with the record's place. The file reader applies that check itself,
 * while the stored list is returned unchecked.
 */
#include "game/bundles/BundleList.hpp"

#include "game/utils/log.hpp"
#include "runtime/storage/Files.hpp"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>

namespace game::bundles {

using vo::BundleVO;

BundleList readStoredList(const nlohmann::json& stored) {
    BundleList list;
    if (stored.is_array())
        for (const auto& record : stored)
            list.push_back(BundleVO::convertObject2VO(record));
    std::ranges::stable_sort(list, {}, &BundleVO::idx);
    return list;
}

BundleList readListFile() {
    const std::filesystem::path file = BundleVO::shippedFolder() / "bundles_config.xml";
    if (std::error_code ignored; !std::filesystem::exists(file, ignored))
        return {};

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str(), pugi::parse_default, pugi::encoding_utf8);
    BundleList list;
    for (const pugi::xml_node game : document.document_element().children("game"))
        list.push_back(BundleVO::convertXML2VO(game));
    std::ranges::stable_sort(list, {}, &BundleVO::idx);

    // A parse error comes first: the records read before it may look complete although the file is
    // not.
    const std::string fault = parsed ? faultOf(list) : parsed.description();
    if (fault.empty())
        return list;
    log("bundles_config.xml is not used: " + fault);
    return {};
}

BundleList builtInList() {
    return {BundleVO(0, "game", "Game", "game", "png", true, true, 0x71A815, 0xF7AF09, 0xFFFFFF, BundleVO::UNPACKED, "",
                     0)};
}

std::string faultOf(const BundleList& list) {
    if (list.empty())
        return "it holds no game";
    // The search for the default set below is dereferenced without a test, which this rule
    // permits.
    if (std::ranges::count(list, true, &BundleVO::isDefault) != 1)
        return "exactly one game must be the default";
    // After sorting, 0, 1, 1 fails at place 2 and 0, 2 fails at place 1, so duplicates and gaps
    // are both found.
    for (int place = 0; place < std::ssize(list); ++place)
        if (list[place].idx != place)
            return "the idx values must count up from 0, each once";
    // The others are checked before their folders are used; the shipped one's folder is used at once.
    if (!runtime::storage::isPlainFileName(std::ranges::find(list, true, &BundleVO::isDefault)->id))
        return "the default game's id must be a plain file name";
    return {};
}

} // namespace game::bundles
