#pragma once
// The search clouds and their nodes, kept as component properties
// (APP_ComponentProp): a cloud's own row (component type 1 of component 2,
// property 1, its name), its properties and its nodes (component type 2 of
// the cloud). Each call runs on `tran` (null: the thread's connection) and
// answers 0 or the database's code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <list>
#include <string>
#include <unordered_set>
#include <vector>

class DBtran;

namespace ContentIndexCloudProperty {
inline constexpr int kName = 1;  // the cloud's own row
inline constexpr int kDescription = 1001;
inline constexpr int kSupportLargeFiles = 1002;
inline constexpr int kUnityServer = 1003;
inline constexpr int kEngineType = 1004;
inline constexpr int kIndexType = 1005;
inline constexpr int kNode = 1008;
inline constexpr int kLogMonitoringMark = 1014;  // 'LM 1.0'
}  // namespace ContentIndexCloudProperty

namespace SearchCloudRows {

// The live cloud's name: 0, or the read's status with `name` untouched.
int cloudName(unsigned long cloudId, std::string& name);
// Whether the live cloud `cloudId` is stored.
long cloudExists(DBtran* tran, long long cloudId, bool& found, std::string* error);
// The ids of the live clouds named `name`, in id order.
long cloudsNamed(DBtran* tran, const std::string& name, std::vector<DbRow>& found, std::string* error);
// A new live cloud row named `name`, created at `created`.
long addCloud(DBtran* tran, const std::string& name, long long created, std::string* error);
// Ends the cloud's own live row at `now`.
long retireCloud(DBtran* tran, long long cloudId, long long now, std::string* error);
// Ends the live property and node rows of the cloud at `now`.
long retireCloudRows(DBtran* tran, long long cloudId, long long now, std::string* error);
// Renames the live cloud.
long renameCloud(DBtran* tran, long long cloudId, const std::string& name, std::string* error);
// Adds the cloud's live nodes in id order to `clients` and their types to `types`.
long nodes(DBtran* tran, long long cloudId, std::list<unsigned long>& clients, std::list<unsigned long>& types,
           std::string* error);
// The cloud the client is a live node of (no row when none).
long cloudOfNode(DBtran* tran, unsigned long clientId, std::vector<DbRow>& found, std::string* error);
// A new live node of the cloud, created at `now`.
long addNode(DBtran* tran, long long cloudId, unsigned long clientId, unsigned long nodeType, long long now,
             std::string* error);
// Ends the client's live node row of the cloud at `now`.
long retireNode(DBtran* tran, long long cloudId, unsigned long clientId, long long now, std::string* error);
// The host name and base port of every live node, from its client's
// properties "FAST_hostname" and "FAST_baseport".
long nodeAddresses(DBtran* tran, std::vector<DbRow>& found, std::string* error);

// Those of `clouds` whose current unity-server flag (the latest live row,
// as ContentIndexEngine reads it) is not 0; on the thread's connection, for
// a whole list in one statement.
long unityServerClouds(const std::vector<long long>& clouds, std::unordered_set<long long>& flagged,
                       std::string& error);

}  // namespace SearchCloudRows
