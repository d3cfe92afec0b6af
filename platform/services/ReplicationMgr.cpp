#include "platform/services/ReplicationMgr.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <type_traits>

namespace {

using ClientStatusExchange::appendNumber;
using ClientStatusExchange::appendText;

// Reads the fields of an answer in order; a short answer leaves `ok` false.
class AnswerReader {
public:
    explicit AnswerReader(const std::string& bytes) : m_bytes(bytes) {}

    int32_t number() {
        if (m_at + 4 > m_bytes.size()) return broken(0);
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(m_bytes[m_at++]);
        return static_cast<int32_t>(value);
    }
    uint8_t byte() {
        if (m_at + 1 > m_bytes.size()) return broken<uint8_t>(0);
        return static_cast<uint8_t>(m_bytes[m_at++]);
    }
    bool flag() { return byte() != 0; }
    std::string text() {
        const size_t end = m_bytes.find('\0', m_at);
        if (end == std::string::npos) return broken(std::string());
        std::string value = m_bytes.substr(m_at, end - m_at);
        m_at = end + 1;
        return value;
    }
    bool ok() const { return m_ok; }

private:
    template <class T>
    T broken(T value) {
        m_ok = false;
        m_at = m_bytes.size();
        return value;
    }

    const std::string& m_bytes;
    size_t m_at = 0;
    bool m_ok = true;
};

void appendSigned(std::string& message, int32_t value) { appendNumber(message, static_cast<uint32_t>(value), 4); }

void appendParams(std::string& message, const VolSnapParamsRecord_t& p) {
    appendSigned(message, p.volumeId);
    appendSigned(message, p.snapEngineId);
    appendSigned(message, p.number1);
    appendText(message, p.text1);
    appendText(message, p.text2);
    appendSigned(message, p.number2);
    appendText(message, p.text3);
    appendText(message, p.text4);
    appendSigned(message, p.number3);
    appendText(message, p.text5);
    appendText(message, p.text6);
}

void readParams(AnswerReader& in, VolSnapParamsRecord_t& p) {
    p.volumeId = in.number();
    p.snapEngineId = in.number();
    p.number1 = in.number();
    p.text1 = in.text();
    p.text2 = in.text();
    p.number2 = in.number();
    p.text3 = in.text();
    p.text4 = in.text();
    p.number3 = in.number();
    p.text5 = in.text();
    p.text6 = in.text();
}

void readEngine(AnswerReader& in, SnapEngineInfo42Record_t& e) {
    e.snapEngineId = in.number();
    e.name = in.text();
    for (bool& flag : e.flags) flag = in.flag();
    for (std::string& text : e.texts) text = in.text();
    e.number = in.number();
    e.engineKind = in.number();
}

// One exchange with the service: true with the answer's record in `record`
// when the service answered 0; else false with `errorText` and, when the
// service answered, its result in `status`.
bool exchange(unsigned long type, std::string message, std::string& record, std::string& errorText,
              int64_t* status = nullptr) {
    CKzNetwork session;
    uint32_t result = 0;
    std::string rest, error;
    if (!ClientStatusExchange::ask(session, ReplicationMgr::kServiceHost, type, std::move(message),
                                   ReplicationMgr::kTimeoutSeconds, result, rest, error)) {
        errorText = "The replication manager was not reached: " + error;
        return false;
    }
    AnswerReader in(rest);
    errorText = in.text();
    if (!in.ok()) {
        errorText = "The replication manager's answer is broken";
        return false;
    }
    if (status) *status = static_cast<int32_t>(result);
    if (result != 0) {
        if (errorText.empty()) errorText = "The replication manager answered " + std::to_string(int32_t(result));
        return false;
    }
    record = rest.substr(errorText.size() + 1);
    return true;
}

// Reads the record with `read`; false with a text when it is short.
template <class Read>
bool readRecord(const std::string& bytes, std::string& errorText, Read read) {
    AnswerReader in(bytes);
    read(in);
    if (in.ok()) return true;
    errorText = "The replication manager's answer is broken";
    return false;
}

std::string idMessage(int32_t id) {
    std::string message;
    appendSigned(message, id);
    return message;
}

template <class Args, class Ret>
bool queryEngine(unsigned long type, const Args& args, Ret& result) {
    std::string record;
    if (!exchange(type, idMessage(args.snapEngineId), record, result.errorText)) return false;
    return readRecord(record, result.errorText, [&](AnswerReader& in) {
        readEngine(in, result.engine);
        if constexpr (std::is_same_v<Ret, QuerySnapEngineInfoV3Ret_t>) result.engine.text7 = in.text();
    });
}

}  // namespace

bool ReplicationMgr::QueryReplicationPolicy(const QueryReplicationPolicyByIdArgs_t& args,
                                            QueryReplicationPolicyByIdRet_t& result) {
    std::string record;
    if (!exchange(kQueryReplicationPolicy, idMessage(args.policyId), record, result.errorText)) return false;
    return readRecord(record, result.errorText, [&](AnswerReader& in) {
        result.policy.policyId = in.number();
        result.policy.policyName = in.text();
        result.policy.snapEngineId = in.number();
    });
}

bool ReplicationMgr::QuerySnapEngineInfo(const QuerySnapEngineInfo42Args_t& args, QuerySnapEngineInfo42Ret_t& result) {
    return queryEngine(kQuerySnapEngineInfo42, args, result);
}

bool ReplicationMgr::QuerySnapEngineInfo(const QuerySnapEngineInfoV3Args_t& args, QuerySnapEngineInfoV3Ret_t& result) {
    return queryEngine(kQuerySnapEngineInfoV3, args, result);
}

bool ReplicationMgr::QueryVolSnapParams(const QueryVolSnapParamsArgs_t& args, QueryVolSnapParamsRet_t& result) {
    std::string record;
    if (!exchange(kQueryVolSnapParams, idMessage(args.volumeId), record, result.errorText)) return false;
    return readRecord(record, result.errorText, [&](AnswerReader& in) { readParams(in, result.params); });
}

bool ReplicationMgr::UpdateVolSnapParam(const UpdateVolSnapParamsArgs_t& args, UpdateVolSnapParamsRet_t& result,
                                        DBtran*) {
    std::string message, record;
    appendParams(message, args.params);
    return exchange(kUpdateVolSnapParam, std::move(message), record, result.errorText);
}

bool ReplicationMgr::RemoveVolSnapParam(int volumeId, RemoveVolSnapParam42Ret_t& result, DBtran*) {
    std::string record;
    result.status = 0;
    return exchange(kRemoveVolSnapParam, idMessage(volumeId), record, result.text, &result.status);
}

bool ReplicationMgr::CanDeleteQRSnapshot(const CanDeleteQRSnapshotArgs_t& args, CanDeleteQRSnapshotRet_t& result,
                                         DBtran*) {
    std::string record;
    result.canDelete = false;
    if (!exchange(kCanDeleteQRSnapshot, idMessage(args.snapshotId), record, result.text)) return false;
    return readRecord(record, result.text, [&](AnswerReader& in) { result.canDelete = in.byte() == 1; });
}

bool ReplicationMgr::QuerySNRVolume(int volumeId, PhysicalVolumeRecord_t& volume, std::string& errorText, DBtran*) {
    std::string record;
    if (!exchange(kQuerySNRVolume, idMessage(volumeId), record, errorText)) return false;
    return readRecord(record, errorText, [&](AnswerReader& in) {
        volume.id = in.number();
        volume.state = in.number();
        volume.uniqueSnapshotId = in.text();
    });
}

bool ReplicationMgr::IsQRInstalled(unsigned long clientId, int engineType, bool& installed, std::string& errorText) {
    std::string message = idMessage(static_cast<int32_t>(clientId)), record;
    appendSigned(message, engineType);
    installed = false;
    if (!exchange(kIsQRInstalled, std::move(message), record, errorText)) return false;
    return readRecord(record, errorText, [&](AnswerReader& in) { installed = in.flag(); });
}
