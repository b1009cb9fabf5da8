#pragma once

#include <string>
#include <typeinfo>

namespace runtime::core {

/// The name of a class as the source writes it, with its namespaces.
std::string qualifiedClassName(const std::type_info& type);

} // namespace runtime::core
