#pragma once

#include "game/vo/BundleVO.hpp"

namespace game::bundles {

/// Art sets, each at the place that its `idx` gives.
using BundleList = std::vector<vo::BundleVO>;

/// The records of a stored list, in the order of their `idx`. Empty when the value is no list.
BundleList readStoredList(const nlohmann::json& stored);

/// The records of bundles_config.xml, in the order of their `idx`. Empty when there is no such file, or when it
/// breaks a rule, which is logged.
BundleList readListFile();

/// The one record that stands in when there is no list.
BundleList builtInList();

/// Which rule the list breaks; empty when it keeps them all.
std::string faultOf(const BundleList& list);

} // namespace game::bundles
