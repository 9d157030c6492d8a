/*
 * Evaluates expressions while reading them, without building a tree. choice() calls binary(),
 * which climbs the operator levels down to operand(), and brackets and function arguments lead
 * back to choice(). They all consume the same rest_, so the order of calls is the order of the
 * text. skipping_ marks parts that must be read but whose values do not count.
 */
#include "source/Expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "source/SourceError.h"
#include "source/Text.h"

namespace tansyfold {
namespace {

/// The binary operators, loosest first.
const std::vector<std::vector<std::string_view>> kLevels = {
    {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

constexpr double kDegree = std::numbers::pi / 180;

// Functions of exactly one number, with angles in degrees; min and max take any number of
// arguments and are handled in call().
const std::map<std::string_view, double (*)(double)> kFunctions = {
    {"sin", [](double x) { return std::sin(x * kDegree); }},
    {"cos", [](double x) { return std::cos(x * kDegree); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
};

std::string truth(bool value) {
    return value ? "1" : "0";
}

bool isWordLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '.';
}

}  // namespace

std::string Expression::evaluate(std::string_view expression, const Scope& scope) {
    if (const std::string* value = scope.find(expression)) return *value;  // also names such as font-size
    Expression parser(expression, scope);
    std::string value = parser.choice();
    // Whatever is left after a complete expression is an error: "1 2" fails at the 2.
    if (const auto rest = text::trimmed(parser.rest_); !rest.empty())
        parser.fail("unexpected '" + rest + "'");
    return value;
}

std::string Expression::interpolate(std::string_view text, const Scope& scope) {
    std::string result;
    for (size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
        // The first brace closes, so an expression cannot contain "}" even inside quotes.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw Mistake("'${' is never closed");
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 2, close - open - 2), scope);
        // Only the text after the brace is searched further, so a "${" inside an inserted value
        // stays as it is.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::string Expression::choice() {
    std::string condition = binary(0);
    if (!accept("?")) return condition;
    const bool taken = isTrue(condition);
    // The old state is kept and combined with the new one, so a choice inside a skipped part stays
    // skipped in both branches. Both are still read to the end, as the parser must get past them,
    // and a syntax error in either is reported.
    const bool skipped = std::exchange(skipping_, skipping_ || !taken);
    const std::string yes = choice();
    expect(":");
    skipping_ = skipped || taken;
    const std::string no = choice();
    skipping_ = skipped;
    return taken ? yes : no;
}

// Looping on one level groups from the left: "10 - 4 - 3" first becomes 6, then 3. The right side
// is read one level tighter, so it cannot swallow the next operator of the same level.
std::string Expression::binary(size_t level) {
    if (level == kLevels.size()) return operand();
    std::string left = binary(level + 1);
    while (true) {
        // Tokens are tried in the order listed, so "<=" must stand before "<", or its "=" would be
        // left over.
        const auto found = std::ranges::find_if(kLevels[level], [this](auto token) { return accept(token); });
        if (found == kLevels[level].end()) return left;
        // A true left side settles "||" and a false one "&&". In "0 && 1 / 0" the division is
        // therefore read but not carried out.
        const bool decided = *found == (isTrue(left) ? "||" : "&&");
        const bool skipped = std::exchange(skipping_, skipping_ || decided);
        const std::string right = binary(level + 1);
        // Must come before combine(), which returns "0" while skipping: "1 || 0" would otherwise
        // give 0.
        skipping_ = skipped;
        left = combine(*found, left, right);
    }
}

std::string Expression::operand() {
    // Takes just one operand, so "!a == b" means "(!a) == b".
    if (accept("!")) return truth(!isTrue(operand()));
    if (accept("-")) return text::fromNumber(-number(operand()));
    if (accept("(")) {
        std::string value = choice();
        expect(")");
        return value;
    }
    if (accept("'")) {
        // Without a closing quote this takes all the rest, and expect() then reports the quote as
        // missing.
        std::string value(rest_.substr(0, rest_.find('\'')));
        rest_.remove_prefix(value.size());
        expect("'");
        return value;
    }
    // The failed accept() calls above have already skipped the blanks before the word. A dot
    // counts as a letter, so "0.5" is one word.
    const std::string word(rest_.begin(), std::ranges::find_if_not(rest_, isWordLetter));
    rest_.remove_prefix(word.size());
    if (word.empty()) fail("a value is missing");
    if (const auto literal = text::toNumber(word)) return text::fromNumber(*literal);
    if (accept("(")) return call(word);
    if (const std::string* value = scope_.find(word)) return *value;
    if (word == "true" || word == "false") return word;
    fail("unknown variable '" + word + "'");
}

std::string Expression::call(std::string_view function) {
    std::vector<double> arguments{number(choice())};
    while (accept(",")) arguments.push_back(number(choice()));
    expect(")");
    if (function == "min") return text::fromNumber(std::ranges::min(arguments));
    if (function == "max") return text::fromNumber(std::ranges::max(arguments));
    const auto found = kFunctions.find(function);
    if (found == kFunctions.end()) fail(fmt::format("unknown function '{}'", function));
    if (arguments.size() != 1) fail(fmt::format("{} takes one number", function));
    const double result = found->second(arguments[0]);
    // Catches cases such as sqrt(-1), but not in a skipped part, where a stand-by 0 may have led
    // to them.
    if (std::isnan(result) && !skipping_) fail(fmt::format("{} has no value for {}", function, arguments[0]));
    return text::fromNumber(result);
}

std::string Expression::combine(std::string_view operation, const std::string& left,
                                const std::string& right) const {
    if (skipping_) return "0";
    if (operation == "||") return truth(isTrue(left) || isTrue(right));
    if (operation == "&&") return truth(isTrue(left) && isTrue(right));
    // If either side is no number, these three work on text: 'a' + 1 gives "a1". Two numbers are
    // compared by value, so 1.0 == 1 is true. Other operators go on to number(), which rejects the
    // text.
    if (!text::toNumber(left) || !text::toNumber(right)) {
        if (operation == "==") return truth(left == right);
        if (operation == "!=") return truth(left != right);
        if (operation == "+") return left + right;
    }
    const double a = number(left);
    const double b = number(right);
    if (operation == "==") return truth(a == b);
    if (operation == "!=") return truth(a != b);
    if (operation == "<=") return truth(a <= b);
    if (operation == ">=") return truth(a >= b);
    if (operation == "<") return truth(a < b);
    if (operation == ">") return truth(a > b);
    if (operation == "+") return text::fromNumber(a + b);
    if (operation == "-") return text::fromNumber(a - b);
    if (operation == "*") return text::fromNumber(a * b);
    // Only "/" and "%" get this far. The remainder takes the sign of the left side: -7 % 3 is -1.
    if (b == 0) fail("division by zero");
    return text::fromNumber(operation == "/" ? a / b : std::fmod(a, b));
}

double Expression::number(const std::string& value) const {
    const auto parsed = text::toNumber(value);
    if (!parsed && !skipping_) fail("'" + value + "' is not a number");
    // The 0 is reached only while skipping; otherwise fail() has thrown.
    return parsed.value_or(0);
}

bool Expression::accept(std::string_view token) {
    // Blanks are dropped even if the token does not match, which does no harm as they separate
    // nothing but tokens.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size()));
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
}

void Expression::expect(std::string_view token) {
    if (!accept(token)) fail(fmt::format("'{}' is missing", token));
}

void Expression::fail(const std::string& what) const {
    throw Mistake(fmt::format("{} in \"{}\"", what, text_));
}

}  // namespace tansyfold
