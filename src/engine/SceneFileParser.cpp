/*
 * Reads a scene's JSON text and turns it into a tree of nodes, checked before anything is built
 * from it. The text passes a bracket count, then the JSON parser, then a recursive walk that makes
 * the nodes, expands prefabs in place from a cache of their parsed files and applies overrides
 * last. Once the whole tree stands, the field values are decoded on trial and the method bindings
 * checked, since a reference may name a node parsed later. Faults found here are thrown as
 * SceneError, so the caller gets a complete scene or none.
 */
#include "SceneFileParser.h"

#include <cstdio>
#include <memory>
#include <set>

#include "FieldDecoder.h"
#include "MethodBindingCheck.h"
#include "NodePath.h"
#include "SceneError.h"

namespace kerbside {

using nlohmann::json;

struct SceneFileParser::Context {
    std::string file;  // the file the place names are in
};

namespace {

// Scene nodes parse at depth 0 and a prefab's content one deeper than its placement, so a chain of
// 16 prefabs is accepted and a 17th, placed from depth 16, is refused. This ends the recursion of
// a prefab that places itself.
constexpr int kMaxPrefabDepth = 16;
// The game's scenes nest 14 levels of lists and objects at most; far deeper text would exhaust the
// stack of every recursive step after parsing (copies, dumps, building).
constexpr int kMaxNesting = 64;
// The largest scene makes under 2,000 objects; prefabs placed inside prefabs could multiply into
// millions and exhaust memory before anything is built.
constexpr int kMaxObjects = 100000;

// "line L, column C" of the byte at `offset`.
std::string LineAndColumn(const std::string& text, std::size_t offset) {
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        ++line;
        lineStart = i + 1;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// Counts brackets outside strings, before the parser or anything after it recurses over the text.
void CheckNesting(const std::string& text, const std::string& file) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets in the rest of it stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting)
                throw SceneError(file + ": " + LineAndColumn(text, i) + ": nested deeper than " +
                                 std::to_string(kMaxNesting) + " levels");
        } else if (c == ']' || c == '}') {
            // Stray closing brackets can take the depth below zero; the parse that follows rejects
            // such text.
            --depth;
        }
    }
}

// In one read of its whole size: a browser's worker thread reaches the page's files through the
// page's own thread, one call at a time, so a file read in small pieces (as a stream buffer does)
// takes that many turns of the page's thread.
std::string ReadFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw SceneError(path + ": cannot be read");
    std::string text;
    std::size_t size = 0;
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        const long end = std::ftell(file.get());
        if (end > 0) size = static_cast<std::size_t>(end);
        std::rewind(file.get());
    }
    // More than that is read on (a size that could not be told, a file growing meanwhile).
    std::size_t have = 0;
    // The spare byte lets the first read come up short and so show the end: a 100-byte file gets a
    // buffer of 101, fread returns 100 and the loop stops. A full buffer doubles and reading goes
    // on from `have`; with an unknown size it grows 1, 2, 4 and so on.
    for (text.resize(size + 1);; text.resize(text.size() * 2)) {
        have += std::fread(text.data() + have, 1, text.size() - have, file.get());
        if (have < text.size()) break;
    }
    // A read error also comes up short and leaves the loop, so only this test tells it from the
    // end of the file.
    if (std::ferror(file.get())) throw SceneError(path + ": cannot be read");
    text.resize(have);
    return text;
}

json ParseJson(const std::string& text, const std::string& file) {
    CheckNesting(text, file);
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        throw SceneError(file + ": not valid JSON: " + e.what());
    } catch (const json::out_of_range& e) {
        // A number past the double range (1e400); the message quotes it, which finds its place.
        const std::string what = e.what();
        const std::size_t open = what.find('\'');
        const std::size_t close = what.rfind('\'');
        // With fewer than two quotes in the message, `open` equals `close` and the error goes out
        // without a line. Otherwise the place given is the first spot in the text where the quoted
        // number occurs.
        const std::size_t at =
            open < close ? text.find(what.substr(open + 1, close - open - 1)) : std::string::npos;
        throw SceneError(file + ": " + (at == std::string::npos ? "" : LineAndColumn(text, at) + ": ") +
                         "a number out of range: " + what);
    }
}

// Takes exactly three numbers, whole or fractional, and narrows them to float; a missing axis is a
// fault and gets no default.
Vector3 ReadVector(const json& value, const std::string& place) {
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number())
        throw SceneError(place + ": expected [x, y, z], got " + value.dump());
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// Refusing unknown keys keeps a misspelt one from passing as absent: "postion" would otherwise
// leave the object at its default position without a word.
void CheckKeys(const json& node, const std::set<std::string>& allowed, const std::string& place) {
    for (const auto& [key, value] : node.items())
        if (!allowed.contains(key)) throw SceneError(place + ": unknown key \"" + key + "\"");
}

// Only a missing key gives the fallback; a key present with another type, null included, throws.
// Whatever is not bool is checked as a string, so T must be bool or std::string.
template <class T>
T Get(const json& node, const char* key, const std::string& place, T fallback) {
    if (!node.contains(key)) return fallback;
    const json& v = node[key];
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) throw SceneError(place + "." + key + ": expected a boolean, got " + v.dump());
    } else {
        if (!v.is_string()) throw SceneError(place + "." + key + ": expected a string, got " + v.dump());
    }
    return v.get<T>();
}

}  // namespace

std::unique_ptr<SceneData> SceneFileParser::ParseFile(const std::string& file, const std::string& sceneName) {
    return ParseText(ReadFile(file), file, sceneName);
}

std::unique_ptr<SceneData> SceneFileParser::ParseText(const std::string& text, const std::string& file,
                                                      const std::string& sceneName) {
    json root = ParseJson(text, file);
    if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array())
        throw SceneError(file + ": expected an object with an \"objects\" list");
    CheckKeys(root, {"objects", "comment"}, file);
    auto scene = std::make_unique<SceneData>();
    scene->name = sceneName;
    scene->file = file;
    Context ctx{file};
    // The count is per scene, while the prefab cache lives on with the parser; without this reset,
    // several scenes read by one parser would add up against the limit.
    objectsMade_ = 0;
    const json& objects = root["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i)
        scene->roots.push_back(ParseNode(objects[i], "objects[" + std::to_string(i) + "]", ctx, nullptr, 0));
    CheckValues(*scene);
    CheckMethodBindings(*scene);
    return scene;
}

// `place` grows with each level for the messages, as in objects[2].children[0]. `pathBase` is null
// for nodes written in the scene and the prefab's root for nodes written in a prefab, and it
// passes unchanged to the components and children.
std::unique_ptr<NodeData> SceneFileParser::ParseNode(const json& node, const std::string& place, Context& ctx,
                                                     const NodeData* pathBase, int prefabDepth) {
    const std::string where = ctx.file + ": " + place;
    if (!node.is_object()) throw SceneError(where + ": expected an object node");
    if (++objectsMade_ > kMaxObjects)
        throw SceneError(ctx.file + ": " + place + ": the scene makes more than " +
                         std::to_string(kMaxObjects) + " objects (prefabs placed inside prefabs?)");
    CheckKeys(node,
              {"name", "tag", "active", "position", "rotation", "scale", "components", "children", "prefab",
               "override", "comment"},
              where);
    std::unique_ptr<NodeData> data;
    if (node.contains("prefab")) {
        // The prefab's root becomes this node itself, not a copy, because its address is already
        // the path base of the fields inside it.
        data = InstantiatePrefab(Get<std::string>(node, "prefab", where, ""), place, ctx, prefabDepth);
    } else {
        if (node.contains("override")) throw SceneError(where + ": \"override\" needs a \"prefab\"");
        data = std::make_unique<NodeData>();
    }
    // The current value is the fallback, so an instance keeps what its prefab set unless this
    // entry writes the key: a prefab named Cone placed without a "name" stays Cone. A plain node
    // falls back to the defaults of NodeData.
    data->name = Get<std::string>(node, "name", where, data->name);
    data->tag = Get<std::string>(node, "tag", where, data->tag);
    data->active = Get<bool>(node, "active", where, data->active);
    if (node.contains("position")) data->position = ReadVector(node["position"], where + ".position");
    if (node.contains("rotation")) data->euler = ReadVector(node["rotation"], where + ".rotation");
    if (node.contains("scale")) data->scale = ReadVector(node["scale"], where + ".scale");
    // On a prefab instance, these components and the children below are added after the prefab's
    // own and do not replace them.
    if (node.contains("components")) ParseComponents(node["components"], place, *data, ctx, pathBase);
    if (node.contains("children")) {
        const json& children = node["children"];
        if (!children.is_array()) throw SceneError(where + ".children: expected a list");
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto child = ParseNode(children[i], place + ".children[" + std::to_string(i) + "]", ctx, pathBase,
                                   prefabDepth);
            // Nodes live on the heap, so moving the owning pointer into the list changes no
            // address and the parent pointers stay valid.
            child->parent = data.get();
            data->children.push_back(std::move(child));
        }
    }
    // Comes last so that overrides can also reach the components and children this entry added.
    if (node.contains("override")) ApplyOverrides(node["override"], place, *data, ctx);
    return data;
}

std::unique_ptr<NodeData> SceneFileParser::InstantiatePrefab(const std::string& prefab,
                                                             const std::string& place, Context& ctx,
                                                             int prefabDepth) {
    const std::string where = ctx.file + ": " + place;
    if (prefabDepth >= kMaxPrefabDepth)
        throw SceneError(where + ": prefabs nested too deep (a prefab places itself?)");
    // This reference points into the cache and is used to the end of the method, while nested
    // prefabs may add entries. The cache must therefore be a container whose elements stay in
    // place on insertion.
    const json& source = PrefabJson(prefab, where);
    // Faults inside the prefab are reported against its own file; `where` stays with the entry
    // that placed it.
    Context prefabCtx{prefabFolder_ + "/" + prefab + ".json"};
    if (source.contains("prefab") || source.contains("override"))
        throw SceneError(prefabCtx.file + ": a prefab's root cannot itself be a prefab instance");
    // Paths inside the prefab start at its own root, whatever scene it is placed in. The root node is
    // made first so that its address can serve as the base while its subtree is parsed.
    auto root = std::make_unique<NodeData>();
    // This pass reads and checks only the root's simple keys. Components and children are cut from
    // the copy because they are parsed against `root` further down and would otherwise appear
    // twice.
    json withoutChildren = source;
    withoutChildren.erase("children");
    withoutChildren.erase("components");
    auto parsed = ParseNode(withoutChildren, "prefab root", prefabCtx, root.get(), prefabDepth + 1);
    root->name = parsed->name;
    root->tag = parsed->tag;
    root->active = parsed->active;
    root->position = parsed->position;
    root->euler = parsed->euler;
    root->scale = parsed->scale;
    root->components = std::move(parsed->components);
    for (auto& child : parsed->children) {
        child->parent = root.get();
        root->children.push_back(std::move(child));
    }
    if (source.contains("components"))
        ParseComponents(source["components"], "prefab root", *root, prefabCtx, root.get());
    if (source.contains("children")) {
        const json& children = source["children"];
        if (!children.is_array()) throw SceneError(prefabCtx.file + ": children: expected a list");
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto child = ParseNode(children[i], "children[" + std::to_string(i) + "]", prefabCtx, root.get(),
                                   prefabDepth + 1);
            child->parent = root.get();
            root->children.push_back(std::move(child));
        }
    }
    return root;
}

// Each prefab file is parsed once, and only text that gave an object is stored, so a failed one is
// read again on the next request. What is shared is the JSON; every placement makes its own nodes
// from it.
const json& SceneFileParser::PrefabJson(const std::string& prefab, const std::string& where) {
    auto it = prefabCache_.find(prefab);
    if (it != prefabCache_.end()) return it->second;
    // The name is pasted into a file path, so a slash or ".." in it is refused, as is an empty
    // name.
    if (prefab.empty() || prefab.find('/') != std::string::npos || prefab.find("..") != std::string::npos)
        throw SceneError(where + ": \"" + prefab + "\" is not a prefab name");
    const std::string file = prefabFolder_ + "/" + prefab + ".json";
    std::string text;
    try {
        text = ReadFile(file);
    } catch (const SceneError&) {
        // The read error is replaced so that the message leads to the entry that asked for the
        // prefab.
        throw SceneError(where + ": no prefab \"" + prefab + "\" (" + file + ")");
    }
    json parsed = ParseJson(text, file);
    if (!parsed.is_object()) throw SceneError(file + ": expected an object node");
    return prefabCache_.emplace(prefab, std::move(parsed)).first->second;
}

void SceneFileParser::ParseComponents(const json& list, const std::string& place, NodeData& node,
                                      Context& ctx, const NodeData* pathBase) {
    const std::string where = ctx.file + ": " + place + ".components";
    if (!list.is_array()) throw SceneError(where + ": expected a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const json& entry = list[i];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            throw SceneError(at + ": expected an object with a \"type\"");
        const std::string type = entry["type"].get<std::string>();
        const ClassInfo* cls = classes_.Find(type);
        if (!cls) throw SceneError(at + ": unknown component \"" + type + "\"");
        // BuildScene calls `create` without testing it, so a class that has none must be stopped
        // here.
        if (!cls->create) throw SceneError(at + ": \"" + type + "\" cannot be attached to an object");
        ComponentData component{cls, {}, at};
        ParseFields(entry, at + " (" + type + ")", component, pathBase, true);
        node.components.push_back(std::move(component));
    }
}

// Serves both component entries, where "type" sits among the fields and is skipped, and overrides,
// where the class name is the outer key and "type" would be looked up as a field like the rest.
void SceneFileParser::ParseFields(const json& fields, const std::string& place, ComponentData& component,
                                  const NodeData* pathBase, bool skipType) {
    if (!fields.is_object()) throw SceneError(place + ": expected an object of field values");
    for (const auto& [key, value] : fields.items()) {
        if (skipType && key == "type") continue;
        const FieldInfo* field = component.cls->FindField(key);
        if (!field) throw SceneError(place + ": unknown field \"" + key + "\" of " + component.cls->name);
        if (field->isStatic)
            throw SceneError(place + ": \"" + key + "\" is static and cannot be set per object");
        // Leaves one assignment per field, the latest. If a prefab sets a field to 5 and an
        // override to 8, the 5 goes together with its path base and place, so a fault in the 8 is
        // reported where the override was written.
        std::erase_if(component.fields, [&](const FieldAssignment& a) { return a.field == field; });
        component.fields.push_back({field, value, pathBase, place + "." + key});
    }
}

void SceneFileParser::ApplyOverrides(const json& overrides, const std::string& place, NodeData& instance,
                                     Context& ctx) {
    const std::string where = ctx.file + ": " + place + ".override";
    if (!overrides.is_object()) throw SceneError(where + ": expected an object");
    // An empty list of scene roots, since override paths are resolved from the instance alone.
    std::vector<std::unique_ptr<NodeData>> none;
    for (const auto& [path, byClass] : overrides.items()) {
        const std::string at = where + "[\"" + path + "\"]";
        const NodeData* target = FindNode(none, &instance, path);
        if (!target) throw SceneError(at + ": the path names no object of the prefab");
        if (!byClass.is_object()) throw SceneError(at + ": expected an object of components");
        for (const auto& [className, fields] : byClass.items()) {
            // The target lies inside `instance`, which is not const here, so the const that
            // FindNode adds may be cast away.
            auto& components = const_cast<NodeData*>(target)->components;
            // Named by an init-capture: clang 14 cannot capture a structured binding itself.
            auto it =
                std::find_if(components.begin(), components.end(),
                             [&name = className](const ComponentData& c) { return c.cls->name == name; });
            // An override only changes components the object already has; it never attaches one.
            if (it == components.end()) throw SceneError(at + ": the object has no " + className);
            // Values written in the scene use the scene's own paths.
            ParseFields(fields, at + " (" + className + ")", *it, nullptr, false);
        }
    }
}

// Rehearses the decoding BuildScene does later, with the same values, roots and path bases. No
// object exists yet, so references get a blank id and the results are dropped. A bad value thus
// stops the scene before anything is built, where BuildScene would only log it.
void SceneFileParser::CheckValues(const SceneData& scene) const {
    NodeToId anyId = [](const NodeData&, const ClassInfo*) { return ObjectId{}; };
    std::vector<const NodeData*> stack;
    for (const auto& root : scene.roots) stack.push_back(root.get());
    while (!stack.empty()) {
        // Nodes are taken from the back, so the last root is checked first, and of several faults
        // the one reported need not be the first in the file.
        const NodeData* node = stack.back();
        stack.pop_back();
        for (const ComponentData& component : node->components) {
            for (const FieldAssignment& a : component.fields) {
                try {
                    DecodeField(a.value, a.field->type, scene.roots, a.pathBase, anyId);
                } catch (const SceneError& e) {
                    throw SceneError(a.place + ": " + e.what());
                }
            }
        }
        for (const auto& child : node->children) stack.push_back(child.get());
    }
}

}  // namespace kerbside
