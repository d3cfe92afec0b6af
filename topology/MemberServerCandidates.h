#pragma once
// The machines that can serve a pseudo client as its member servers: the
// clients of a selection of software packages, each tested as its list
// says, with the object server it already serves. One pattern for the
// object-server, cloud-connector and endpoint-drive lists, read per list:
// the package rows with their clients, the clients' kind and parent
// properties, the parents' rows.

#include "msg/KzEntities.h"

#include <optional>
#include <string>
#include <vector>

class FkMessageBase;
struct XmlCall;

namespace member_servers {

// What a list asks of each client with one of its packages.
struct CandidateList {
    const char* tag;
    const char* packageFailureLine;  // %d the code, %s the table's text
    const char* kindProperty;        // marks the pseudo clients themselves, which are left out
    const char* kindFailureLine;     // logged when the kind does not read
    bool checksRights;               // only clients the caller may manage
    unsigned long newerThanRelease;  // 0: any release
    bool leavesOutServing;           // a client serving an object server that exists is left out
};

// The package selection: rows of these packages, only active ones when `activeOnly`.
struct Packages {
    std::vector<int> ids;
    bool activeOnly = false;
};

struct Candidate {
    unsigned long id = 0;
    std::string name;
    unsigned long parentId = 0;
    std::optional<std::string> parentName;  // the parent's name when its row was found
};

// The candidates, one per package row that passes, in the table's order; 0,
// or the failure answered on `call` when the package rows cannot be read.
long read(XmlCall& call, const CandidateList& list, const Packages& packages, std::vector<Candidate>& found);

// The clients of `clients` (in that order) that `kindProperty` marks, with
// their names, read per list; a client without a row, or whose kind does not
// read, is logged (`kindFailureLine`) and left out.
std::vector<Candidate> ofKind(const char* tag, const char* kindProperty, const char* kindFailureLine,
                              const std::vector<unsigned long>& clients);

// The candidates as member-server entities made in `list` (an answer's):
// the client, and the object server it serves when that one's row was found.
void listMemberServers(const std::vector<Candidate>& candidates, std::vector<KzEntities::MemberServerEntity>& list);

// A discovery's answer, logged under the frame's tag; 1 when it cannot be encoded.
long respond(XmlCall& call, const FkMessageBase& response);

}  // namespace member_servers
