/*
 * Checks the language inside the XML sources from the bottom up: single expressions, then text
 * with ${...} in it, then the elements that loop, choose, define and include. Expressions are
 * evaluated against a fixed scope, while the macros are expanded from real files, since include
 * needs a folder to search.
 */
#include <gtest/gtest.h>

#include "source/Expression.h"
#include "source/Source.h"
#include "source/SourceError.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

// Variables are text. Among them are one that reads as a number, one that does not, an empty one,
// and one whose name holds a hyphen and whose zeros must survive.
const Scope kScope{.variables = {{"x", "10"}, {"fill", "#f00"}, {"none", ""}, {"font-size", "007"}}};

TEST(Expression, Evaluates) {
    // The remainder keeps the sign of its left side: -11 % 4 is -3. Angles are in degrees, so
    // sin(30) adds 0.5 to 3 + 4. Texts that both read as numbers are compared as numbers, hence 10
    // equals '10.0'. The right side of && is not evaluated after a false left one, or 1 / 0 would
    // throw.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * 3 - 4 / 8", "6.5"},
        {"10 - 3 - 2", "5"},
        {"-(x + 1) % 4", "-3"},
        {"0.1 + 0.2", "0.3"},
        {"cos(270)", "0"},
        {"max(1, floor(x / 3), 2) + sqrt(abs(-16)) + min(sin(30), 1)", "7.5"},
        {"x >= 10 && !(x > 10) || 0", "1"},
        {"x == '10.0'", "1"},
        {"fill != '#f00' ? 'a' : x < 5 ? 'b' : 'c'", "c"},
        {"'dot_' + x + '.png'", "dot_10.png"},
        {"none ? none * 2 : 'unset'", "unset"},
        {"none && 1 / 0", "0"},
        {"font-size", "007"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(Expression::evaluate(text, kScope), value) << text;
}

TEST(Expression, RefusesNonsense) {
    for (const char* text : {"${y}", "${fill * 2}", "${1 / 0}", "${sqrt(-1)}", "${tan(1)}", "${sin(1, 2)}",
                             "${(1}", "${1 2}", "${1 +}", "${'open}", "${x ? 1}", "${x"}) {
        EXPECT_THROW(Expression::interpolate(text, kScope), Mistake) << text;
    }
}

TEST(Macros, Expand) {
    // The loop to 0.3 must reach its end although three steps of 0.1 add up to slightly more in
    // binary. In the let case the inner v is 2, so w is 4, and outside v is 1 again. An attribute
    // that expands to nothing is dropped, but one written empty stays.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<for var="i" from="3" to="1" step="-1"><if test="i != 2"><a n="${i}"/></if></for>)",
         R"(<a n="3"/><a n="1"/>)"},
        {R"(<for var="t" from="0" to="0.3" step="0.1">${t};</for><for var="t" from="1" to="0">never</for>)",
         "0;0.1;0.2;0.3;"},
        {R"(<for var="fruit at" in="fig 1 2; plum 3 4;"><a n="${fruit}" at="${at}"/></for>)",
         R"(<a n="fig" at="1 2"/><a n="plum" at="3 4"/>)"},
        {R"(<let v="1"/><a><let v="${v + 1}" w="${v * 2}"/>${w}</a>${v})", "<a>4</a>1"},
        {R"(<let none=""/><a dropped="${none}" kept=""/>)", R"(<a kept=""/>)"},
        // Defaults see earlier parameters, and the slot sees the caller's variables, not the template's.
        {R"(<template name="t" w="2" h="${w * 2}"><a id="${name}" h="${h}"><slot/></a></template>
            <let w="7"/><apply template="t" w="5" name="n">${w}</apply><apply template="t"/>)",
         R"(<a id="n" h="10">7</a><a h="4"/>)"},
        {R"(<template name="in"><i><slot/></i></template>
            <template name="out"><apply template="in"><o><slot/></o></apply></template>
            <apply template="out"><x/></apply>)",
         "<i><o><x/></o></i>"},
        {R"(<include file="lib.xml"/><include file="./lib.xml"/>${shared})", "<once/>1"},
    };
    const TempFolder folder;
    folder.write("lib.xml", R"(<r><once/><let shared="1"/></r>)");
    // The outer <r> is only a wrapper. Of lib.xml just the children arrive, once, though it is
    // included under two spellings.
    for (const auto& [source, expanded] : cases) {
        folder.write("main.xml", "<r>" + source + "</r>");
        EXPECT_EQ(toXml(Source(folder / "main.xml", folder.path()).root()), "<r>" + expanded + "</r>");
    }
}

}  // namespace
}  // namespace tansyfold
