/*
 * Reads an event's data as a number or a text, with a neutral value where the kind does not fit.
 */
#include "runtime/display/Event.hpp"

namespace runtime::display {

double Event::number() const {
    return std::visit(
        []<class T>(const T& value) -> double {
            // A bool counts as well: true gives 1.
            if constexpr (std::is_arithmetic_v<T>)
                return value;
            else
                return 0;
        },
        data_);
}

std::string Event::text() const {
    const auto* text = std::get_if<std::string>(&data_);
    return text ? *text : std::string();
}

} // namespace runtime::display
