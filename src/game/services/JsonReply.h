#pragma once

#include <rapidjson/document.h>

#include <string>

namespace tansyfold {

/// A reply of the maker's server, read without trusting its shape: what is not there, or is of another type,
/// reads as nothing.
class JsonReply {
public:
    using Value = rapidjson::Value;

    /// The iterative parser needs no stack, however deeply a reply is nested.
    explicit JsonReply(const std::string& body) {
        document_.Parse<rapidjson::kParseIterativeFlag>(body.data(), body.size());
    }

    /// A member of the reply's "data".
    const Value* data(const char* name) const {
        return document_.HasParseError() ? nullptr : member(member(&document_, "data"), name);
    }

    static const Value* member(const Value* object, const char* name) {
        if (!object || !object->IsObject()) return nullptr;
        const auto found = object->FindMember(name);
        return found == object->MemberEnd() ? nullptr : &found->value;
    }
    static std::string text(const Value* value) {
        return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : "";
    }

private:
    rapidjson::Document document_;
};

}  // namespace tansyfold
