// Answers of the services and client machines whose replies carry records or
// lists: the replication manager, a client's volume list and a directory
// server. The target answers every request itself on a loopback connection,
// and each question reads it: any answer is a record, a list or a refusal,
// never a read past its end.
//
// Input: a byte choosing the question, then the answer's body as the peer
// sends it (its status, big-endian, then the rest).

#include "fuzz/FuzzAnswers.h"
#include "platform/services/KZSVCClientSession.h"
#include "platform/services/KzADuserInfo.h"
#include "platform/services/ReplicationMgr.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

const char* const kClientHost = "alpha.lan";
const char* const kDirectoryHost = "ldap.lan";

// A directory session bound on the answer, then asked `question`.
void askDirectory(const std::function<void(KzADuserInfo&)>& question) {
    KzADuserInfo directory;
    directory.setServerName(kDirectoryHost);
    directory.setLoginName(L"admin");
    directory.setpassWord(L"secret");
    std::vector<std::wstring> hosts;
    if (directory.openSession(kDirectoryHost, &hosts) == 1) question(directory);
}

const std::function<void()> kQuestions[] = {
    [] {
        QueryReplicationPolicyByIdArgs_t args;
        args.policyId = 1;
        QueryReplicationPolicyByIdRet_t result;
        ReplicationMgr::QueryReplicationPolicy(args, result);
    },
    [] {
        QuerySnapEngineInfo42Args_t args;
        args.snapEngineId = 1;
        QuerySnapEngineInfo42Ret_t result;
        ReplicationMgr::QuerySnapEngineInfo(args, result);
    },
    [] {
        QuerySnapEngineInfoV3Args_t args;
        args.snapEngineId = 1;
        QuerySnapEngineInfoV3Ret_t result;
        ReplicationMgr::QuerySnapEngineInfo(args, result);
    },
    [] {
        QueryVolSnapParamsArgs_t args;
        args.volumeId = 1;
        QueryVolSnapParamsRet_t result;
        ReplicationMgr::QueryVolSnapParams(args, result);
    },
    [] {
        RemoveVolSnapParam42Ret_t result;
        ReplicationMgr::RemoveVolSnapParam(1, result, nullptr);
    },
    [] {
        CanDeleteQRSnapshotRet_t result;
        ReplicationMgr::CanDeleteQRSnapshot(CanDeleteQRSnapshotArgs_t(1), result, nullptr);
    },
    [] {
        PhysicalVolumeRecord_t volume;
        std::string error;
        ReplicationMgr::QuerySNRVolume(1, volume, error, nullptr);
    },
    [] {
        bool installed = false;
        std::string error;
        ReplicationMgr::IsQRInstalled(5, 1, installed, error);
    },
    [] {
        std::vector<KZSVCClientVolumeInfo> volumes;
        KZSVCClientSession(kClientHost, 5).getVolumeListLocalFixedOnly(volumes);
    },
    [] {
        askDirectory([](KzADuserInfo& directory) {
            std::vector<std::wstring> names, secondNames;
            directory.getAllGroupNames(names, secondNames);
        });
    },
    [] {
        askDirectory([](KzADuserInfo& directory) {
            bool exists = false;
            std::wstring email, guid;
            directory.DoesGroupExist(L"admins", exists, email, L"", guid);
        });
    },
    [] {
        askDirectory([](KzADuserInfo& directory) {
            std::vector<BasicUserInfo> users;
            directory.getUsersInAGroup(L"admins", users);
        });
    },
    [] { askDirectory([](KzADuserInfo& directory) { directory.getUserInfo(L"ann"); }); },
    [] {
        askDirectory([](KzADuserInfo& directory) {
            std::vector<BasicUserInfo> users;
            directory.GetUserInfoByEmail({L"ann@example.com", L"bob@example.com"}, users);
        });
    },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 60000) return 0;  // stays within the socket buffers
    openFuzzDatabase();
    FuzzAnswers::start({ReplicationMgr::kServiceHost, kClientHost, kDirectoryHost}).answerWith(data + 1, size - 1);
    kQuestions[data[0] % (sizeof kQuestions / sizeof kQuestions[0])]();
    return 0;
}
