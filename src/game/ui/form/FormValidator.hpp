#pragma once

#include <string>

namespace game::ui::form {

/// Checks of what is typed into a form. Each gives `OK`, or a message that names the field.
class FormValidator {
public:
    static constexpr const char* OK = "ok";
    static constexpr const char* BLANK = "cannot be left blank";
    static constexpr const char* FIELD = "This field";
    static constexpr const char* INVALID = "is invalid";
    static constexpr const char* NONUMBER = "is not a number";
    static constexpr const char* INCORRECT = "Incorrect";
    static constexpr const char* EMAILAT = " must contain '@'";
    static constexpr const char* EMAILDOT = " must contain a dot '.'";
    static constexpr const char* AGREE = "You must agree to";
    static constexpr const char* SELECT = "You must select";

    static std::string validateTextField(const std::string& input, const std::string& fieldName = FIELD);
    static std::string validateEmail(const std::string& input, const std::string& field = {});
    /// Stricter, and for lower case only.
    static bool validateEmail2(const std::string& email);
    static std::string validatePhone(const std::string& input, const std::string& fieldName = FIELD);
    static std::string validatePostcode(const std::string& input, const std::string& fieldName = FIELD);

    /// The parts of a date of birth.
    static std::string validateDOB_YYYY(const std::string& input, const std::string& fieldName = FIELD);
    static std::string validateDOB_MM(const std::string& input, const std::string& fieldName = FIELD);
    static std::string validateDOB_DD(const std::string& input, const std::string& fieldName = FIELD);
    /// A `maximumAge` of 0 sets no limit.
    static std::string validateAge(const std::string& input, const std::string& fieldName = FIELD, int maximumAge = 0);

    /// The whole number that a text begins with, or 0.
    static long leadingInteger(const std::string& input);
};

} // namespace game::ui::form
