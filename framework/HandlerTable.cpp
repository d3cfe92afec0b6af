/*
 * Finds handlers and XML descriptors by name, holds the current host envelope of each thread, and
 * turns outcomes into results. Both tables must be sorted in strcmp order, or the binary search
 * misses entries.
 */
#include "framework/HandlerTable.h"

#include "framework/LegacyFrame.h"
#include "platform/msg/FkMessageBase.h"

#include <algorithm>
#include <cstring>

long answeredSuccess(bool succeeded, const MessageInfo* info) {
    // Without an envelope nothing is sent, yet success still gives 0.
    if (succeeded && info) sendLegacySuccess(info);
    return succeeded ? 0 : 1;
}

long answeredIn(const FkMessageBase& response, std::string& xml, long result) {
    if (response.serialize(xml) != 0) xml.clear();
    return result;
}

namespace {

thread_local const MessageInfo* t_hostEnvelope = nullptr;

}  // namespace

// Saves the outer envelope for the destructor to restore, so nested ones must end innermost first.
HostEnvelope::HostEnvelope(const MessageInfo* info) : m_outer(t_hostEnvelope) { t_hostEnvelope = info; }
HostEnvelope::~HostEnvelope() { t_hostEnvelope = m_outer; }
const MessageInfo* HostEnvelope::current() { return t_hostEnvelope; }

namespace {

// The entry of a table sorted by name, or null.
template <class Entry>
const Entry* findByName(const Entry* table, size_t count, const std::string& name) {
    const Entry* end = table + count;
    const Entry* it = std::lower_bound(
        table, end, name, [](const Entry& e, const std::string& n) { return std::strcmp(e.name, n.c_str()) < 0; });
    // lower_bound may stop at a later name: with entries a and c, searching b yields c, hence the
    // equality test.
    return it != end && name == it->name ? it : nullptr;
}

}  // namespace

const HandlerEntry* findHandler(const std::string& name) { return findByName(kHandlerTable, kHandlerCount, name); }

const XmlDescriptorEntry* findXmlDescriptor(const std::string& name) {
    return findByName(kXmlDescriptorTable, kXmlDescriptorCount, name);
}
