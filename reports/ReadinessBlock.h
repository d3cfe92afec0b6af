#pragma once
// What every table of the readiness report shares: the block's skeleton and
// closing, its headings, the status words, the splice into the page before
// its first "</HTML>", the summary record of a row, and the stored results
// decoded with the message library. Values a builder puts into a block go
// through htmlText; the markup stays as written.

#include "msg/KzEntities.h"
#include "msg/Rpt.h"
#include "platform/base/HtmlText.h"
#include "platform/entity/services/ReadinessResults.h"
#include "platform/event/EvEvent.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace readiness {

// Catalogue texts: `message` with the arguments pushed on `event`, in a
// buffer of `size` bytes and the given locale.
std::string text(EvEvent& event, unsigned long message, long locale = 0, size_t size = 1024);
// The status word of a row: passed, or failed (locale value 0).
std::string statusWord(bool failed);

class Block {
public:
    // The skeleton and the inner table.
    Block();
    // "<TH COLSPAN=N>" title "</TH>", standing where the builder writes it.
    Block& titleCell(int columns, const std::string& title);
    // A row of column headings.
    Block& headings(std::initializer_list<std::string> titles);
    Block& operator+=(const std::string& markup) {
        m_html += markup;
        return *this;
    }
    // Closes the block and puts it before the page's first "</HTML>",
    // which then ends the page.
    void spliceInto(std::string& page);

private:
    std::string m_html;
};

// A summary row's record: entity kind and label, then its status.
Rpt::CheckReadinessSummary summaryOf(int entityKind, const std::string& label);
void setStatus(Rpt::CheckReadinessSummary& summary, bool failed, const std::string& word);
// Appends `record` at the end of list `field` of the XML response.
template <class Record>
void append(Rpt::CheckReadinessXmlResp& response, const FkField& field, const Record& record) {
    response.getlistobject<Record>(field, true)->push_back(record);
}

// A proxy's name as the tables show it: "<B>" group " \ </B>" when the
// group has a name, then "<B>" client "</B>" when the client has one; the
// names escaped for a page, or as stored.
std::string proxyName(FkMessageBase& proxy, const FkField& client, const FkField& group, bool forPage = true);

// The stored results of an attribute at client or agent level; a read that
// fails is logged under `tag` and reads as no row.
std::vector<StoredReadiness> clientResults(const char* tag, const std::string& attribute, unsigned long clientId);
std::vector<StoredReadiness> agentResults(const char* tag, const std::string& attribute, unsigned long clientId,
                                          unsigned long appType);

// Entity kinds of the summary records.
constexpr int kAgentEntity = 4;
constexpr int kWorkflowEntity = 83;
constexpr int kMongoDbEntity = 151;

}  // namespace readiness
