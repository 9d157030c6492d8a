/*
 * Reads skeletons and atlases from JSON with RapidJSON. Both parsers load a document and copy its
 * values out through number(), text() and list(), which share member() for the lookup and the
 * check of types. Numbers and texts may be absent and get defaults; arrays must be there, even if
 * empty. Mistakes are thrown as ParseError.
 */
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/core/Parse.h"

namespace tansyfold {
namespace {

using Json = rapidjson::Value;

rapidjson::Document parseJson(std::string_view json) {
    rapidjson::Document document;
    if (document.Parse(json.data(), json.size()).HasParseError()) throw ParseError("it is not JSON");
    return document;
}

/// The member, if it is there; one of another type is a mistake.
const Json* member(const Json& object, const char* name, rapidjson::Type type) {
    // RapidJSON's FindMember() may only be called on an object.
    if (!object.IsObject()) throw ParseError(std::string("\"") + name + "\" belongs in an object");
    const auto found = object.FindMember(name);
    if (found == object.MemberEnd()) return nullptr;
    if (found->value.GetType() != type) throw ParseError(std::string("\"") + name + "\" has the wrong type");
    return &found->value;
}

float number(const Json& object, const char* name, float absent = 0) {
    const Json* value = member(object, name, rapidjson::kNumberType);
    return value ? value->GetFloat() : absent;
}

std::string text(const Json& object, const char* name) {
    const Json* value = member(object, name, rapidjson::kStringType);
    return value ? value->GetString() : "";
}

Json::ConstArray list(const Json& object, const char* name) {
    const Json* value = member(object, name, rapidjson::kArrayType);
    if (!value) throw ParseError(std::string("\"") + name + "\" is missing");
    return value->GetArray();
}

BonePose pose(const Json& object) {
    // Scale is 1 when absent, since it multiplies; 0 would shrink the bone to nothing.
    return {
        {number(object, "x"), number(object, "y")}, number(object, "rotation"), number(object, "scale", 1)};
}

ArmatureData::Animation animation(const Json& object) {
    ArmatureData::Animation parsed;
    for (const Json& key : list(object, "keys")) {
        // Keys of different bones may be mixed in the file; each bone gets its own list. The
        // latest key decides the length: bones ending at 0.5 and 0.8 give 0.8.
        parsed.keys[text(key, "bone")].push_back({number(key, "time"), pose(key)});
        parsed.length = std::max(parsed.length, number(key, "time"));
    }
    // poseAt() needs the keys in order of time. The stable sort keeps equal times in file order,
    // so the last one written takes over from that moment.
    for (auto& [bone, keys] : parsed.keys) std::ranges::stable_sort(keys, {}, &ArmatureData::Key::time);
    return parsed;
}

}  // namespace

std::map<std::string, ArmatureData> parseSkeleton(std::string_view json) {
    const rapidjson::Document document = parseJson(json);
    std::map<std::string, ArmatureData> armatures;
    for (const Json& entry : list(document, "armatures")) {
        // A repeated name adds its bones to the same armature. Bones keep the file's order, which
        // Armature needs to find parents.
        ArmatureData& armature = armatures[text(entry, "name")];
        for (const Json& bone : list(entry, "bones")) {
            armature.bones.push_back(
                {text(bone, "name"), text(bone, "parent"), text(bone, "part"), pose(bone)});
        }
        for (const Json& each : list(entry, "animations"))
            armature.animations[text(each, "name")] = animation(each);
    }
    return armatures;
}

Atlas parseAtlas(std::string_view json) {
    const rapidjson::Document document = parseJson(json);
    Atlas atlas{text(document, "picture")};
    for (const Json& part : list(document, "parts")) {
        atlas.parts[text(part, "name")] = {number(part, "x"), number(part, "y"), number(part, "width"),
                                           number(part, "height")};
    }
    return atlas;
}

}  // namespace tansyfold
