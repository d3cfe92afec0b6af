#include "reports/ReadinessBlock.h"

#include "catalogue/messages/Common.h"
#include "platform/log/EvDebug.h"

#include <cstdio>

namespace readiness {

namespace {

constexpr const char* kOpening =
    "<TABLE border=0  WIDTH=\"100%\"  HEIGHT=\"100%\" ><TR><TD ALIGN=\"middle\"><TABLE border=0  WIDTH=\"100%\"  "
    "HEIGHT=\"100%\" ><TR><TD ALIGN=\"center\" ><TABLE border=\"1px\" cellspacing=\"0\" class=\"tablestyle\">";
constexpr const char* kClosing = "</TABLE></TD></TR></TABLE></TD></TR></TABLE>";
constexpr const char* kPageEnd = "</HTML>";

std::vector<StoredReadiness> logged(const char* tag, long rc, const std::string& error,
                                    std::vector<StoredReadiness> rows) {
    if (rc == 0) return rows;
    EvDebug::Error(tag, "Reading the stored readiness results failed [%ld]: %s", rc, error.c_str());
    return {};
}

}  // namespace

std::string text(EvEvent& event, unsigned long message, long locale, size_t size) {
    std::vector<char> buffer(size, '\0');
    event.evPrintf(message, buffer.data(), size, locale);
    return buffer.data();
}

std::string statusWord(bool failed) {
    EvEvent event;
    return text(event, failed ? Msg::ReadinessFailed : Msg::ReadinessPassed);
}

Block::Block() : m_html(kOpening) {}

Block& Block::titleCell(int columns, const std::string& title) {
    char cell[32];
    std::snprintf(cell, sizeof cell, "<TH COLSPAN=\"%d\">", columns);
    m_html += cell + title + "</TH>";
    return *this;
}

Block& Block::headings(std::initializer_list<std::string> titles) {
    m_html += "<TR>";
    for (const std::string& title : titles) m_html += "<TH border= \"2px\" >" + title + "</TH>";
    m_html += "</TR>";
    return *this;
}

void Block::spliceInto(std::string& page) {
    const size_t end = page.find(kPageEnd);
    if (end != std::string::npos) page.erase(end);
    page += m_html + kClosing + kPageEnd;
}

Rpt::CheckReadinessSummary summaryOf(int entityKind, const std::string& label) {
    namespace E = KzEntities::GenericEntityFields;
    Rpt::CheckReadinessSummary summary;
    auto* entity = summary.getObjectAccessor<KzEntities::GenericEntity>(true, Rpt::CheckReadinessSummaryFields::entity);
    entity->setint64(E::changedEntityType, entityKind);
    entity->setstring(E::changedEntityName, label);
    return summary;
}

void setStatus(Rpt::CheckReadinessSummary& summary, bool failed, const std::string& word) {
    summary.setint64(Rpt::CheckReadinessSummaryFields::failed, failed ? 1 : 0);
    summary.setstring(Rpt::CheckReadinessSummaryFields::status, word);
}

std::string proxyName(FkMessageBase& proxy, const FkField& client, const FkField& group, bool forPage) {
    const auto shown = [forPage](const std::string& name) { return forPage ? htmlText(name) : name; };
    std::string text;
    if (const auto* entity = proxy.getObjectAccessor<KzEntities::ClientGroupEntity>(false, group)) {
        const std::string name = entity->getstring(KzEntities::ClientGroupEntityFields::clientGroupName);
        if (!name.empty()) text += "<B>" + shown(name) + " \\ </B>";
    }
    if (const auto* entity = proxy.getObjectAccessor<KzEntities::ClientEntity>(false, client)) {
        const std::string name = entity->getstring(KzEntities::ClientEntityFields::clientName);
        if (!name.empty()) text += "<B>" + shown(name) + "</B>";
    }
    return text;
}

std::vector<StoredReadiness> clientResults(const char* tag, const std::string& attribute, unsigned long clientId) {
    std::vector<StoredReadiness> rows;
    std::string error;
    const long rc = ReadinessResults::ofClient(attribute, clientId, rows, error);
    return logged(tag, rc, error, std::move(rows));
}

std::vector<StoredReadiness> agentResults(const char* tag, const std::string& attribute, unsigned long clientId,
                                          unsigned long appType) {
    std::vector<StoredReadiness> rows;
    std::string error;
    const long rc = ReadinessResults::ofAgent(attribute, clientId, appType, rows, error);
    return logged(tag, rc, error, std::move(rows));
}

}  // namespace readiness
