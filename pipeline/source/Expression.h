#pragma once

#include <string>
#include <string_view>

#include "source/Scope.h"

namespace tansyfold {

/// Works out what stands between "${" and "}". Every value is a text; arithmetic reads it as a number.
class Expression {
public:
    /// These throw a Mistake.
    static std::string evaluate(std::string_view expression, const Scope& scope);
    static std::string interpolate(std::string_view text, const Scope& scope);

    static bool isTrue(std::string_view value) { return !value.empty() && value != "0" && value != "false"; }

private:
    Expression(std::string_view text, const Scope& scope) : text_(text), rest_(text), scope_(scope) {}

    std::string choice();
    std::string binary(size_t level);
    std::string operand();
    std::string call(std::string_view function);
    std::string combine(std::string_view operation, const std::string& left, const std::string& right) const;
    double number(const std::string& value) const;

    bool accept(std::string_view token);
    void expect(std::string_view token);
    [[noreturn]] void fail(const std::string& what) const;

    std::string_view text_;
    std::string_view rest_;
    const Scope& scope_;
    bool skipping_ = false;  // in a branch not taken, where any value will do
};

}  // namespace tansyfold
