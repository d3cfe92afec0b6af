#include "tools/CommandExpansion.h"

#include "platform/entity/classes/KZClient.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KzRegistryManagerSvr.h"

namespace {

constexpr const char* kTag = "convertSpeacialVar";
constexpr long long kHalvorn = 1;
constexpr long long kClient = 3;
constexpr long long kBrankel = 11;
constexpr long long kClientGroup = 28;
constexpr unsigned long kServerClient = 2;

namespace Entity = KzEntities::GenericEntityFields;

// The entity's id and the platform type of its install folders (0: none).
struct EntityTarget {
    long long type = 0;
    unsigned long id = 0;
    int platformType = 0;
};

bool targetOf(KzEntities::GenericEntity& entity, EntityTarget& target) {
    target.type = entity.getint64(Entity::entityType);
    switch (target.type) {
    case kHalvorn: target = {kHalvorn, kServerClient, 1}; return true;
    case kClient: target = {kClient, static_cast<unsigned long>(entity.getint64(Entity::clientId)), 4}; return true;
    case kBrankel:
        target = {kBrankel, static_cast<unsigned long>(entity.getint64(Entity::mediaAgentId)), 2};
        return true;
    case kClientGroup:
        target = {kClientGroup, static_cast<unsigned long>(entity.getint64(Entity::clientGroupId)), 0};
        return true;
    default: EvDebug::Error(kTag, "%s", "Unsupported entity type"); return false;
    }
}

bool escapes(const std::string& text, size_t at) {
    return text[at] == '\\' && at + 1 < text.size() && (text[at + 1] == '\\' || text[at + 1] == '$');
}

// `text` from `from` on as plain text, escapes applied.
void appendPlain(const std::string& text, size_t from, std::string& output) {
    bool escaped = false;
    for (size_t i = from; i < text.size(); ++i) {
        if (!escaped && escapes(text, i)) {
            escaped = true;
            continue;
        }
        escaped = false;
        output += text[i];
    }
}

bool isSpecialVariable(const std::string& name) {
    return name.size() >= 2 && name.front() == '%' && name.back() == '%' &&
           (name.size() < 3 || name[name.size() - 2] != '\\');
}

void appendValue(const std::string& value, bool quoteFollows, std::string& output) {
    output += value;
    if (quoteFollows && isformatDoubleQuote(value)) output += '\\';
}

// The client's log folder as its registry keys keep it.
bool logDirectory(const EntityTarget& target, std::string& value) {
    namespace Key = App::RegistryKeyInfoFields;
    App::RegistryKeyInfo key;
    key.setstring(Key::keyName, "dEVLOGDIR");
    key.setstring(Key::path, "EventManager");
    key.setstring(Key::type, "STRING");
    App::FetchClientRegistry request;
    auto* keys = request.getObjectAccessor<App::KeyInfoList>(true, App::FetchClientRegistryFields::keys);
    keys->setlistobject(App::KeyInfoListFields::keys, std::vector<App::RegistryKeyInfo>{key});
    if (KzRegistryManagerSvr(nullptr).fetchClientRegistryList(request, target.id) != 0) {
        EvDebug::Error(kTag, "Could not fetch Log Directory from registry. Entity type [%d], Entity ID [%d]",
                       static_cast<int>(target.type), static_cast<int>(target.id));
        return false;
    }
    auto* answered = request.getObjectAccessor<App::KeyInfoList>(false, App::FetchClientRegistryFields::keys);
    auto* found =
        answered ? answered->getlistobject<App::RegistryKeyInfo>(App::KeyInfoListFields::keys, false) : nullptr;
    if (!found || found->empty()) {
        EvDebug::Error(kTag, "Registry key 'dEVLOGDIR' not found. Entity type [%d], Entity ID [%d]",
                       static_cast<int>(target.type), static_cast<int>(target.id));
        return false;
    }
    value = found->front().getstring(Key::value);
    return true;
}

}  // namespace

bool isformatDoubleQuote(const std::string& value) {
    size_t backslashes = 0;
    for (auto c = value.rbegin(); c != value.rend() && *c == '\\'; ++c) ++backslashes;
    return backslashes % 2 == 1;
}

bool convertSpeacialVar(const std::string& name, std::string& value, KzEntities::GenericEntity* entity) {
    EntityTarget target;
    if (!entity || !targetOf(*entity, target)) return false;
    const bool ofClient = target.type != kClientGroup;
    if (ofClient && (name == "%CLIENT_NET_HOSTNAME%" || name == "%CLIENT_NAME%" || name == "%CLIENT_INSTALL_DIR%")) {
        KZClient client(target.id);
        if (name == "%CLIENT_NET_HOSTNAME%")
            client.getNetworkHostname(value);
        else if (name == "%CLIENT_NAME%")
            client.getShortName(value);
        else
            client.getInstallDirectory(target.platformType, value);
        return true;
    }
    if (name == "%CLIENT_GROUP_NAME%") return !ofClient && KZClientGroup(target.id).getName(value) == 0;
    if (ofClient && name == "%INSTALLDIR%") {
        if (KZClient(target.id).getInstallDirectory(target.platformType, value) != 0) {
            EvDebug::Error(kTag, "Could not fetch Install Directory from DB. Entity type [%d], Entity ID [%d]",
                           static_cast<int>(target.type), static_cast<int>(target.id));
            return false;
        }
        return true;
    }
    if (ofClient && name == "%LOGFILE%") return logDirectory(target, value);
    return false;
}

int expandCommandParam(ToolArgument& argument, ToolArgument end, const std::string& text, std::string& output,
                       KzEntities::GenericEntity* entity) {
    bool inside = false, escaped = false;
    size_t opened = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '$' && !escaped) {
            if (!inside) {
                inside = true;
                opened = i;
                continue;
            }
            inside = false;
            const std::string name = text.substr(opened + 1, i - opened - 1);
            const bool quoteFollows = i + 1 < text.size() && text[i + 1] == '"';
            if (isSpecialVariable(name)) {
                std::string value;
                if (name.size() > 2 && convertSpeacialVar(name, value, entity))
                    appendValue(value, quoteFollows, output);
            } else if (argument != end && argument->getstring(App::ArgNameValueFields::name) == name) {
                appendValue(argument->getstring(App::ArgNameValueFields::value), quoteFollows, output);
                ++argument;
            }
            continue;
        }
        const bool startsEscape = !escaped && escapes(text, i);
        escaped = startsEscape;
        if (!inside && !startsEscape) output += c;
    }
    if (inside) appendPlain(text, opened, output);
    return 1;
}
