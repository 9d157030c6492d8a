/*
 * Expands an XML source into a single document and remembers for each element where it came from.
 * The constructor walks the main file through expandChildren and expand, which either carries out
 * a macro or hands the node to copy, and copy adds it to the output. A Context carries what
 * changes on the way down: the file, the scope, the output parent and the template being applied.
 * Code that knows what is wrong but not where throws a Mistake, and expandChildren adds the place.
 * Contexts, templates and origins hold plain pointers to files and scopes, which the Source keeps
 * in deques so that their addresses stay put as more are added.
 */
#include "source/Source.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "source/Expression.h"
#include "source/SourceError.h"
#include "source/Text.h"

namespace tansyfold {
namespace {

// Counts applications nested in one another. A template that applies itself would otherwise
// recurse until the stack ran out.
constexpr int kDeepestApply = 64;
// Compared with the index of the last round, which starts at 0, so 10001 rounds still pass.
constexpr double kMostRounds = 10000;

/// The macros whose attributes are fixed. Those of the others are variables.
const std::map<std::string_view, std::string_view> kMacroAttributes = {
    {"include", "file"}, {"slot", ""}, {"for", "var in from to step"}, {"if", "test"}};

// An attribute that is present but empty passes. The view points into the XML document and lasts
// no longer than that.
std::string_view written(pugi::xml_node node, const char* attribute) {
    if (!node.attribute(attribute)) throw Mistake(fmt::format("<{}> needs '{}'", node.name(), attribute));
    return node.attribute(attribute).value();
}

std::string valueOf(pugi::xml_node node, const char* attribute, const Scope& scope) {
    return Expression::interpolate(written(node, attribute), scope);
}

/// Nothing for an attribute whose expressions came to nothing.
std::optional<std::string> unlessDropped(pugi::xml_attribute attribute, const Scope& scope) {
    std::string value = Expression::interpolate(attribute.value(), scope);
    // With an empty t, title="${t}" is dropped, whereas a plain title="" stays as an empty
    // attribute.
    if (value.empty() && *attribute.value()) return std::nullopt;
    return value;
}

/// An attribute that is an expression already, so that "${" and "}" may be left out.
std::string resultOf(pugi::xml_node node, const char* attribute, const Scope& scope) {
    const std::string_view text = written(node, attribute);
    // "${a}" counts as wrapped because its first closing brace ends the text, and interpolating it
    // already gives the result. "${a} + ${b}" does not, so its parts are filled in first and the
    // outcome is then evaluated.
    const bool wrapped = text.starts_with("${") && text.find('}') == text.size() - 1;
    const std::string value = Expression::interpolate(text, scope);
    return wrapped ? value : Expression::evaluate(value, scope);
}

std::vector<std::string> countedRounds(pugi::xml_node loop, const Scope& scope) {
    const auto number = [&](const char* attribute) {
        const auto value = text::toNumber(resultOf(loop, attribute, scope));
        if (!value) throw Mistake(fmt::format("'{}' is not a number", attribute));
        return *value;
    };
    const double from = number("from");
    const double step = loop.attribute("step") ? number("step") : 1;
    // The small addition makes up for rounding: from 0 to 0.3 by 0.1 the division gives slightly
    // less than 3, yet 0.3 still gets its round. From 5 to 1 by 1, last is -4 and there are no
    // rounds.
    const double last = std::floor((number("to") - from) / step + 1e-4);
    if (step == 0 || last > kMostRounds) throw Mistake("the loop never ends");
    std::vector<std::string> rounds;
    // Multiplying, rather than adding the step each time, keeps rounding errors from piling up.
    for (int i = 0; i <= last; ++i) rounds.push_back(text::fromNumber(from + i * step));
    return rounds;
}

/// Each name takes a word of the round, and the last name all that is left.
void bindRound(const std::vector<std::string>& names, std::string round, Scope& scope) {
    for (const std::string& name : names) {
        if (round.empty()) throw Mistake("an item of the list has no value for '" + name + "'");
        // With the names "id label", the round "7 big red door" gives id "7" and label "big red
        // door". The last name is told by its address, not its text.
        const std::string value = &name == &names.back() ? round : text::split(round).front();
        scope.variables[name] = value;
        // The round never starts with a blank, so the word just taken is exactly its first
        // value.size() characters.
        round = text::trimmed(round.substr(value.size()));
    }
}

}  // namespace

// The main file has to enter files_ first, because isIncluded compares with the front. The prelude
// shares the main file's scope and output parent, so its variables hold for the main file and its
// elements come first.
Source::Source(const std::filesystem::path& file, std::filesystem::path folder, const std::string& prelude)
    : folder_(std::move(folder)) {
    const XmlFile& main = files_.emplace_back(file);
    const Context context{&main, &scopes_.emplace_back(), expanded_.append_child(main.root().name())};
    origins_[root().internal_object()] = originOf(main.root(), context);
    if (!prelude.empty()) include(prelude, context);
    expandChildren(main.root(), context);
}

// Checks all children before it returns any. Text directly under the root has an empty name and so
// fails as well.
pugi::xml_object_range<pugi::xml_node_iterator> Source::entries(std::string_view name) const {
    for (const pugi::xml_node child : root()) {
        if (child.name() != name) fail(child, fmt::format("only <{}> may stand here", name));
    }
    return root().children();
}

std::vector<std::filesystem::path> Source::filesRead() const {
    std::vector<std::filesystem::path> paths;
    for (const XmlFile& file : files_) paths.push_back(file.path());
    return paths;
}

std::string Source::place(pugi::xml_node element) const {
    const Origin& origin = origins_.at(element.internal_object());
    return (origin.applied.file ? origin.applied : origin.written).place();
}

// An element out of a template counts by where the outermost <apply> stands: a template from an
// included file, applied in the main file, gives elements that are not included.
bool Source::isIncluded(pugi::xml_node element) const {
    const Origin& origin = origins_.at(element.internal_object());
    return (origin.applied.file ? origin.applied : origin.written).file != &files_.front();
}

void Source::fail(pugi::xml_node element, const std::string& what) const {
    // Text nodes have no origin of their own, so their parent's is used. The element must come
    // from this Source, or at() throws.
    fail(origins_.at((element.type() == pugi::node_element ? element : element.parent()).internal_object()),
         what);
}

void Source::fail(const Origin& origin, const std::string& what) {
    const std::string note = origin.applied.file ? " (applied at " + origin.applied.place() + ")" : "";
    throw SourceError(origin.written.place(), what + note);
}

std::string Source::required(pugi::xml_node element, const char* attribute) const {
    // A missing attribute reads as empty, so one that was dropped during expansion is reported in
    // the same way.
    std::string value = element.attribute(attribute).value();
    if (value.empty()) fail(element, fmt::format("<{}> needs '{}'", element.name(), attribute));
    return value;
}

Source::Origin Source::originOf(pugi::xml_node node, const Context& context) {
    return {{context.file, node}, context.applied};
}

// Variables set in the new scope vanish from view when the caller goes back to its own context,
// while those further out stay readable.
Source::Context Source::nested(Context context) {
    context.scope = &scopes_.emplace_back(Scope{context.scope});
    return context;
}

void Source::expandChildren(pugi::xml_node parent, const Context& context) {
    for (const pugi::xml_node child : parent) {
        try {
            expand(child, context);
        } catch (const Mistake& mistake) {
            // A SourceError is not a Mistake, so it passes through the outer levels unchanged and
            // keeps the innermost place.
            fail(originOf(child, context), mistake.what());
        }
    }
}

void Source::expand(pugi::xml_node node, const Context& context) {
    const std::string_view name = node.name();
    Scope& scope = *context.scope;
    if (const auto known = kMacroAttributes.find(name); known != kMacroAttributes.end()) {
        allowOnly(known->second, node);
    }
    if (name == "include") return include(valueOf(node, "file", scope), context);
    if (name == "template") return define(node, context);
    if (name == "apply") return apply(node, context);
    if (name == "slot") return fillSlot(context);
    if (name == "for") return repeat(node, context);
    if (name == "if") {
        if (Expression::isTrue(resultOf(node, "test", scope))) expandChildren(node, nested(context));
    } else if (name == "let") {
        if (node.first_child()) throw Mistake("<let> has no children: it holds for what follows it");
        // Attributes take effect one by one: in <let a="1" b="${a}"/>, b becomes 1. A variable may
        // also be set from its own former value.
        for (const auto variable : node.attributes()) {
            std::string value = Expression::interpolate(variable.value(), scope);
            scope.variables[variable.name()] = std::move(value);
        }
    } else {
        copy(node, context);
    }
}

void Source::copy(pugi::xml_node node, const Context& context) {
    pugi::xml_node parent = context.into;
    if (node.type() != pugi::node_element) {
        const std::string text = Expression::interpolate(node.value(), *context.scope);
        parent.append_child(pugi::node_pcdata).set_value(text.c_str());
        return;
    }
    pugi::xml_node element = parent.append_child(node.name());
    origins_[element.internal_object()] = originOf(node, context);
    // Attributes are read in the scope around the element. Its children get a nested one, so a
    // <let> among them ends with the element.
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (const auto value = unlessDropped(attribute, *context.scope)) {
            element.append_attribute(attribute.name()) = value->c_str();
        }
    }
    if (!node.first_child()) return;
    Context inside = nested(context);
    inside.into = element;
    expandChildren(node, inside);
}

void Source::include(const std::string& name, const Context& context) {
    const std::filesystem::path path = folder_ / name;
    if (!exists(path)) throw Mistake("there is no file " + path.string());
    // Each file is expanded once at most, and a repeated include does nothing. As the file is
    // listed before its children are expanded, files that include each other come to an end too.
    if (std::ranges::any_of(files_, [&](const XmlFile& file) { return equivalent(file.path(), path); }))
        return;
    Context inside = context;
    inside.file = &files_.emplace_back(path);
    // The scope is passed on as it is, not nested, so that the variables of the included file
    // remain for what follows the include.
    expandChildren(inside.file->root(), inside);
}

void Source::define(pugi::xml_node node, const Context& context) {
    const std::string name = valueOf(node, "name", *context.scope);
    const Template definition{{context.file, node}, context.scope};
    // The same node may be defined again, as happens when a <template> stands in a loop; the
    // latest scope then counts. A different node with the same name is a Mistake.
    if (const auto first = templates_.find(name);
        first != templates_.end() && first->second.written.node != node) {
        throw Mistake(
            fmt::format("template '{}' is already defined at {}", name, first->second.written.place()));
    }
    templates_[name] = definition;
}

void Source::apply(pugi::xml_node node, const Context& context) {
    const std::string name = valueOf(node, "template", *context.scope);
    const auto found = templates_.find(name);
    if (found == templates_.end()) throw Mistake("unknown template '" + name + "'");
    if (context.depth == kDeepestApply) throw Mistake("template '" + name + "' applies itself without end");
    const Written body = found->second.written;

    // The body sees the variables around its definition, not those around the <apply>. The
    // arguments, however, are evaluated in the caller's scope.
    Scope& scope = scopes_.emplace_back(Scope{found->second.scope});
    for (const pugi::xml_attribute argument : node.attributes()) {
        if (argument == node.attribute("template")) continue;
        if (!body.node.attribute(argument.name())) {
            throw Mistake(fmt::format("template '{}' has no parameter '{}'", name, argument.name()));
        }
        // An argument that came to nothing is left unset, so the parameter's default applies
        // below.
        if (const auto value = unlessDropped(argument, *context.scope))
            scope.variables[argument.name()] = *value;
    }
    scope.variables.try_emplace("name");  // cannot be given a default, so it is empty
    // Defaults are worked out after the arguments and in written order, so one may use another:
    // with w="10" h="${w}" and an argument w="20", h becomes 20.
    for (const pugi::xml_attribute parameter : body.node.attributes()) {
        if (scope.variables.contains(parameter.name())) continue;
        scope.variables.emplace(parameter.name(), Expression::interpolate(parameter.value(), scope));
    }
    const Written applied = context.applied.file ? context.applied : Written{context.file, node};
    // The caller is kept by address, which holds because its context outlives this call.
    expandChildren(body.node, {body.file, &scope, context.into, applied, &context, node, context.depth + 1});
}

void Source::fillSlot(const Context& context) {
    if (!context.caller) throw Mistake("<slot/> stands outside a template");
    // Slot children belong to the caller: its scope, file and origin apply, and only the output
    // goes where <slot/> stands. A <slot/> among them therefore means the one of the template
    // around the caller.
    Context outside = nested(*context.caller);
    outside.into = context.into;
    expandChildren(context.slot, outside);
}

void Source::repeat(pugi::xml_node node, const Context& context) {
    const Scope& scope = *context.scope;
    const std::vector<std::string> names = text::split(written(node, "var"));
    const std::vector<std::string> rounds =
        node.attribute("in") ? text::split(valueOf(node, "in", scope), ";") : countedRounds(node, scope);
    // A fresh scope for each round keeps a <let> in the body from carrying over to the next.
    for (const std::string& round : rounds) {
        const Context inside = nested(context);
        bindRound(names, round, *inside.scope);
        expandChildren(node, inside);
    }
}

}  // namespace tansyfold
