#pragma once

#include "runtime/core/Signal.hpp"

#include <string>
#include <variant>
#include <vector>

namespace runtime::host {

/// An argument or result of a call across the extension bridge. Read as another type than it holds, it is empty.
class Value {
public:
    Value() = default;
    Value(bool flag) : value_(flag) {}
    Value(int number) : value_(static_cast<double>(number)) {}
    Value(double number) : value_(number) {}
    Value(std::string text) : value_(std::move(text)) {}
    Value(const char* text) : value_(std::string(text)) {}

    bool flag() const { return as<bool>(); }
    double number() const { return as<double>(); }
    std::string text() const { return as<std::string>(); }

private:
    template <class T>
    T as() const {
        return std::holds_alternative<T>(value_) ? std::get<T>(value_) : T{};
    }

    std::variant<std::monostate, bool, double, std::string> value_;
};

using Arguments = std::vector<Value>;

/// The native side of an extension: functions called by name, and status events sent back.
class Extension : public core::Owner {
public:
    virtual ~Extension() = default;

    /// Carries a code and a text (the "level").
    core::Signal<const std::string&, const std::string&> status;

    /// Throws `std::invalid_argument` for a function that the extension does not have.
    virtual Value call(const std::string& function, const Arguments& arguments = {}) = 0;

    /// Raises `status` in the next frame, never inside a call.
    void postStatus(std::string code, std::string level = {}) {
        posted_.emplace_back(std::move(code), std::move(level));
    }

protected:
    [[noreturn]] static void noSuchFunction(const std::string& function) {
        throw std::invalid_argument("the extension has no function " + function);
    }

private:
    friend class Extensions;

    std::vector<std::pair<std::string, std::string>> posted_;
};

} // namespace runtime::host
