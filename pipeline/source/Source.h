#pragma once

#include <deque>
#include <unordered_map>

#include "source/Scope.h"
#include "source/XmlFile.h"

namespace tansyfold {

/// An XML source with its includes, templates, loops and expressions expanded.
class Source {
public:
    /// Includes are looked up in `folder`; `prelude`, if any, is included before all else.
    Source(const std::filesystem::path& file, std::filesystem::path folder, const std::string& prelude = {});

    pugi::xml_node root() const { return expanded_.document_element(); }
    /// The children of the root, which must all be elements of this name.
    pugi::xml_object_range<pugi::xml_node_iterator> entries(std::string_view name) const;
    std::vector<std::filesystem::path> filesRead() const;

    /// The "file:line" that produced an element; for one out of a template, that of the outermost <apply>.
    std::string place(pugi::xml_node element) const;
    bool isIncluded(pugi::xml_node element) const;

    /// Throws a SourceError that points at the element, and at the <apply> that asked for it.
    [[noreturn]] void fail(pugi::xml_node element, const std::string& what) const;

    /// An attribute that the element must have.
    std::string required(pugi::xml_node element, const char* attribute) const;

private:
    struct Written {
        const XmlFile* file = nullptr;
        pugi::xml_node node;
        std::string place() const { return file->place(node); }
    };
    struct Origin {
        Written written;
        Written applied;  // the outermost <apply>, if any
    };
    struct Template {
        Written written;
        const Scope* scope;
    };
    struct Context {
        const XmlFile* file;
        Scope* scope;
        pugi::xml_node into;
        Written applied;
        const Context* caller = nullptr;  // where the children that fill <slot/> were written
        pugi::xml_node slot;
        int depth = 0;
    };

    void expandChildren(pugi::xml_node parent, const Context& context);
    void expand(pugi::xml_node node, const Context& context);
    void copy(pugi::xml_node node, const Context& context);
    void include(const std::string& name, const Context& context);
    void define(pugi::xml_node node, const Context& context);
    void apply(pugi::xml_node node, const Context& context);
    void fillSlot(const Context& context);
    void repeat(pugi::xml_node node, const Context& context);
    Context nested(Context context);
    static Origin originOf(pugi::xml_node node, const Context& context);
    [[noreturn]] static void fail(const Origin& origin, const std::string& what);

    std::filesystem::path folder_;
    std::deque<XmlFile> files_;
    std::deque<Scope> scopes_;  // kept to the end, because templates remember theirs
    std::map<std::string, Template> templates_;
    pugi::xml_document expanded_;
    std::unordered_map<const pugi::xml_node_struct*, Origin> origins_;
};

}  // namespace tansyfold
