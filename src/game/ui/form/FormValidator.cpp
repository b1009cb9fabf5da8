/*
 * Checks form fields one at a time and answers with `OK` or a message to show, except for one
 * email check that returns a plain bool. The range checks first demand a number and then compare
 * its whole part. No input is kept between calls, and only the year of birth depends on the clock.
 */
#include "game/ui/form/FormValidator.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/text/Utf8.hpp"

#include <chrono>
#include <regex>
#include <sstream>

namespace game::ui::form {
namespace {

using Check = FormValidator;

// Shared by the email, phone and postcode checks, so a change here moves all three.
constexpr std::size_t shortestContact = 6;
constexpr std::size_t longestPostcode = 9;
constexpr int greatestAge = 109;

// A single line break counts as blank, but spaces do not.
bool isBlank(const std::string& input) {
    return input.empty() || input == "\r" || input == "\n";
}

// Counts characters rather than bytes: "é" takes two bytes in UTF-8 but counts as one.
std::size_t lengthOf(std::string_view input) {
    return runtime::text::decodeUtf8(input).size();
}

// No time zone is applied, so the year turns at midnight UTC.
int currentYear() {
    using namespace std::chrono;
    const sys_time<milliseconds> now{milliseconds(runtime::core::Clock::current().date())};
    return static_cast<int>(year_month_day(floor<days>(now)).year());
}

std::string validateNumber(const std::string& input, const std::string& fieldName) {
    if (input.empty())
        return fieldName + " " + Check::BLANK;
    std::istringstream text(input);
    double number = 0;
    std::string rest;
    // The second read has to fail: "12 " passes, since reading skips the space, while "12 kg"
    // leaves "kg" over and is refused.
    return text >> number && !(text >> rest) ? Check::OK : fieldName + " " + Check::NONUMBER;
}

std::string validateRange(const std::string& input, const std::string& fieldName, int least, int most) {
    // Has to come first, because text without digits would read as 0 below and be reported as out
    // of range instead of as no number.
    if (std::string result = validateNumber(input, fieldName); result != Check::OK)
        return result;
    const long value = Check::leadingInteger(input);
    return value < least || value > most ? Check::INCORRECT + (" " + fieldName) : Check::OK;
}

} // namespace

// Stops at the first character that does not fit, so "12.9" gives 12, and text without leading
// digits gives 0.
long FormValidator::leadingInteger(const std::string& input) {
    return std::strtol(input.c_str(), nullptr, 10);
}

std::string FormValidator::validateTextField(const std::string& input, const std::string& fieldName) {
    return isBlank(input) ? fieldName + " " + BLANK : OK;
}

std::string FormValidator::validateEmail(const std::string& input, const std::string& field) {
    const std::string name = (field.empty() ? "Email" : field) + " ";
    const std::string padding = field.empty() ? " " : "";
    const std::size_t lastDot = input.rfind('.');
    if (input.empty())
        return name + BLANK;
    if (input.find('@') == std::string::npos)
        return name + padding + EMAILAT;
    if (input.front() == '@')
        return name + INVALID;
    if (lastDot == std::string::npos)
        return name + padding + " " + EMAILDOT;
    return lengthOf(input.substr(lastDot + 1)) < 2 || lengthOf(input) < shortestContact ? name + INVALID : OK;
}

// The whole string must match and the pattern knows lower case only, so one capital letter fails
// it.
bool FormValidator::validateEmail2(const std::string& email) {
    static const std::regex address(
        R"(^([a-z0-9][a-z0-9_\-\.\+]*)@([a-z0-9][a-z0-9\.\-]{0,63}\.(com|org|net|biz|info|name|net|pro|aero|coop|museum|[a-z]{2,4}))$)");
    return std::regex_match(email, address);
}

std::string FormValidator::validatePhone(const std::string& input, const std::string& fieldName) {
    if (isBlank(input))
        return fieldName + " " + BLANK;
    const bool foreign = input.find_first_not_of("0123456789/: #()+-") != std::string::npos;
    // Once the first test is passed the input is plain ASCII, so bytes equal characters.
    // Separators count towards the length.
    return foreign || input.size() < shortestContact ? fieldName + " " + INVALID : OK;
}

std::string FormValidator::validatePostcode(const std::string& input, const std::string& fieldName) {
    if (input.empty())
        return fieldName + " " + BLANK;
    const std::size_t length = lengthOf(input);
    return length < shortestContact || length > longestPostcode ? fieldName + " " + INVALID : OK;
}

// Both ends are included: in 2024 the years 1915 to 2024 pass.
std::string FormValidator::validateDOB_YYYY(const std::string& input, const std::string& fieldName) {
    return validateRange(input, fieldName, currentYear() - greatestAge, currentYear());
}

std::string FormValidator::validateDOB_MM(const std::string& input, const std::string& fieldName) {
    return validateRange(input, fieldName, 1, 12);
}

std::string FormValidator::validateDOB_DD(const std::string& input, const std::string& fieldName) {
    return validateRange(input, fieldName, 1, 31);
}

// A `maximumAge` of 0 means no limit; otherwise the maximum itself still passes.
std::string FormValidator::validateAge(const std::string& input, const std::string& fieldName, int maximumAge) {
    std::string result = validateNumber(input, fieldName);
    if (result == OK && maximumAge != 0 && leadingInteger(input) > maximumAge)
        return "You must be younger then " + std::to_string(maximumAge);
    return result;
}

} // namespace game::ui::form
