#include "framework/HostInterface.h"

#include "catalogue/items/Common.h"
#include "framework/DirectEntries.h"
#include "framework/EvAppMgr.h"
#include "framework/HandlerTable.h"
#include "framework/LibraryVersion.h"
#include "framework/MessageWalker.h"
#include "platform/msg/BinaryBuffer.h"
#include "platform/msg/FkMessageRegistry.h"
#include "platform/net/MessageInfo.h"
#include "platform/thread/KzThread.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

const char* roleName(HandlerRole role) {
    switch (role) {
    case HandlerRole::Xml: return "xml";
    case HandlerRole::Legacy: return "legacy";
    case HandlerRole::Lookup: return "lookup";
    case HandlerRole::ClientReply: return "client reply";
    case HandlerRole::Page: return "page";
    }
    return "";
}

// The name of the request's root element: past the declaration, processing
// instructions and comments; empty when the text holds no element.
std::string_view rootElementName(const std::string& xml) {
    size_t at = 0;
    while ((at = xml.find('<', at)) != std::string::npos) {
        if (xml.compare(at, 4, "<!--") == 0) {
            at = xml.find("-->", at);
            if (at == std::string::npos) return {};
            continue;
        }
        if (at + 1 < xml.size() && (xml[at + 1] == '?' || xml[at + 1] == '!')) {
            ++at;
            continue;
        }
        size_t end = ++at;
        while (end < xml.size() && !std::isspace(static_cast<unsigned char>(xml[end])) && xml[end] != '/' &&
               xml[end] != '>')
            ++end;
        return std::string_view(xml).substr(at, end - at);
    }
    return {};
}

}  // namespace

unsigned long envelopeLocale(const MessageInfo* info) { return info ? info->requestValue() >> 48 : 0; }

unsigned long envelopeUser(const MessageInfo* info) { return info ? info->userId : 0; }

long long envelopeRequestValue(const MessageInfo* info) {
    return info ? static_cast<long long>(info->requestValue()) : 0;
}

HostBinaryRequest::HostBinaryRequest(std::string& text) : m_text(text) {
    if (text.compare(0, 4, "FKB1") == 0) m_buffer = std::make_unique<BinaryBuffer>(text.data(), text.size());
}

HostBinaryRequest::~HostBinaryRequest() = default;

long HostBinaryRequest::answered(long result) {
    if (m_buffer) m_text = m_buffer->bytes();
    return result;
}

unsigned long requestClassKey(const std::string& xml) {
    const FkClassDef* cls = FkMessageRegistry::byTagName(rootElementName(xml));
    return cls ? cls->key : 0;
}

std::vector<HandlerName> listHandlers() {
    std::vector<HandlerName> names;
    for (size_t i = 0; i < kHandlerCount; ++i) {
        const HandlerEntry& entry = kHandlerTable[i];
        // An XML and a legacy handler of one name are listed one after the other.
        if (entry.xml) {
            const XmlDescriptorEntry* frame = findXmlDescriptor(entry.name);
            names.push_back({entry.name, HandlerKind::Xml, roleName(HandlerRole::Xml), 0, frame ? frame->writer : "-",
                             frame ? (frame->ownsTransaction ? "owned" : "none") : "-",
                             frame && *frame->rights ? frame->rights : "-"});
        }
        if (entry.legacy)
            names.push_back({entry.name, HandlerKind::Legacy, roleName(entry.role), entry.replyCode, "", "", ""});
    }
    return names;
}

std::vector<std::string> listDirectEntries() {
    std::vector<std::string> names;
    for (size_t i = 0; i < kDirectEntryCount; ++i) names.push_back(kDirectEntryTable[i].name);
    return names;
}

CallStatus checkDirectEntry(const std::string& name) {
    for (size_t i = 0; i < kDirectEntryCount; ++i)
        if (name == kDirectEntryTable[i].name) return CallStatus::Done;
    return CallStatus::UnknownHandler;
}

CallStatus callDirectEntry(const std::string& name, const std::vector<std::string>& args, std::vector<std::string>& out,
                           long& result, const MessageInfo* caller) {
    for (size_t i = 0; i < kDirectEntryCount; ++i) {
        if (name != kDirectEntryTable[i].name) continue;
        HostEnvelope host(caller ? caller : HostEnvelope::current());
        return kDirectEntryTable[i].run(args, out, result) ? CallStatus::Done : CallStatus::WrongKind;
    }
    return CallStatus::UnknownHandler;
}

CallStatus checkHandler(const std::string& name, HandlerKind kind) {
    const HandlerEntry* entry = findHandler(name);
    if (!entry) return CallStatus::UnknownHandler;
    return (kind == HandlerKind::Xml ? entry->xml != nullptr : entry->legacy != nullptr) ? CallStatus::Done
                                                                                         : CallStatus::WrongKind;
}

bool streamsAnswer(const std::string& name) {
    const HandlerEntry* entry = findHandler(name);
    return entry && entry->xmlStreamed;
}

std::vector<StreamedMessages::Message> StreamedMessages::take(std::string& items, unsigned int itemCount) {
    std::vector<Message> done;
    std::vector<char> copy(items.size() + 1);
    MessageWalker walker;
    walker.setBuffer(items.data(), items.size(), copy.data(), copy.size(), itemCount, false);
    unsigned int id = 0, length = 0;
    for (char* data = walker.getFirst(&id, &length); data; data = walker.getNext(&id, &length)) {
        if (id == itemId(Item::XmlText)) {
            m_text.append(data, length);
        } else if (id == itemId(Item::BinaryPiece)) {
            m_binary += length;
        } else if (id == itemId(Item::End)) {
            done.push_back({m_binary ? std::string() : std::move(m_text), m_binary});
            m_text.clear();
            m_binary = 0;
        }
    }
    return done;
}

CallStatus callXmlHandler(const std::string& name, MessageInfo* info, std::string& xml, long& result,
                          const std::vector<unsigned long>& numbers) {
    const HandlerEntry* entry = findHandler(name);
    if (!entry) return CallStatus::UnknownHandler;
    if (!entry->xml) return CallStatus::WrongKind;
    std::vector<unsigned long> arguments(numbers);
    if (entry->xmlTypeId && arguments.empty()) arguments.push_back(requestClassKey(xml));
    arguments.resize(std::max(entry->xmlNumbers, arguments.size()));
    EvAppMgr handler;
    result = entry->xml(handler, info, xml, arguments.data());
    return CallStatus::Done;
}

CallStatus callLegacyHandler(const std::string& name, MessageInfo* info, const std::vector<unsigned long>& numbers,
                             long* result) {
    const HandlerEntry* entry = findHandler(name);
    if (!entry) return CallStatus::UnknownHandler;
    if (!entry->legacy) return CallStatus::WrongKind;
    std::vector<unsigned long> arguments(numbers);
    arguments.resize(std::max(entry->numbers, arguments.size()));
    EvAppMgr handler;
    const long status = entry->legacy(handler, info, arguments.data());
    if (result) *result = status;
    return CallStatus::Done;
}

void waitForHandlerThreads() { KzThread::waitForStartedThreads(); }

const char* libraryVersion() { return kLibraryVersion; }
