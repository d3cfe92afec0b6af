#include "tests/support/HandlerHarness.h"

#include "framework/HostInterface.h"
#include "msg/KZGui.h"
#include "platform/db/DbSql.h"

#include <sqlite3.h>

GenericFailure XmlAnswer::failure() const {
    KZGui::GenericResp response;
    EXPECT_EQ(response.unserialize(xml), 0) << xml;
    return {response.getint64(KZGui::GenericRespFields::errorCode),
            response.getstring(KZGui::GenericRespFields::errorMessage)};
}

XmlAnswer callXml(const std::string& name, const FkMessageBase& request, Envelope& envelope,
                  const std::vector<unsigned long>& numbers) {
    std::string text;
    EXPECT_EQ(request.serialize(text, false), 0);
    return callXmlText(name, text, envelope, numbers);
}

XmlAnswer callXmlText(const std::string& name, const std::string& text, Envelope& envelope,
                      const std::vector<unsigned long>& numbers) {
    XmlAnswer answer;
    answer.xml = text;
    EXPECT_EQ(callXmlHandler(name, &envelope.info(), answer.xml, answer.result, numbers), CallStatus::Done) << name;
    return answer;
}

LegacyAnswer callLegacy(const std::string& name, Envelope& envelope, const std::vector<unsigned long>& numbers) {
    LegacyAnswer answer;
    answer.reply = envelope.run([&](MessageInfo* info) {
        EXPECT_EQ(callLegacyHandler(name, info, numbers, &answer.result), CallStatus::Done) << name;
    });
    return answer;
}

LegacyAnswer callLegacyItems(const std::string& name, const RequestItems& items, uint32_t user, uint32_t session) {
    Envelope envelope;
    envelope->userId = user;
    envelope->browserSessionId = session;
    envelope->setRequestValue(MessageInfo::makeRequestValue(0, 77));
    items.writeTo(envelope.info());
    return callLegacy(name, envelope);
}

HeldDatabaseLock::HeldDatabaseLock(const std::string& path) {
    std::vector<DbRow> rows;
    std::string error;
    EXPECT_EQ(dbQuery(nullptr, "PRAGMA busy_timeout", {}, &rows, &error), 0) << error;
    m_wait = rows.empty() ? 0 : rows[0][0].asInt64();
    EXPECT_EQ(dbQuery(nullptr, "PRAGMA busy_timeout = 20", {}, &rows, &error), 0) << error;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &m_holder, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(m_holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
}

HeldDatabaseLock::~HeldDatabaseLock() {
    sqlite3_exec(m_holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_holder);
    std::vector<DbRow> rows;
    std::string error;
    dbQuery(nullptr, "PRAGMA busy_timeout = " + std::to_string(m_wait), {}, &rows, &error);
}
