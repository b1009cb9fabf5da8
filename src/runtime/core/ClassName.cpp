/*
 * Demangles a type's runtime name, falling back on the raw name if that fails.
 */
#include "runtime/core/ClassName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace runtime::core {

std::string qualifiedClassName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace runtime::core
