#pragma once
// The rights a snapshot operation needs on each volume it touches: the
// subclient whose data the volume holds, else the storage-policy copy of its
// snapshots, else the arrays that hold them. What passed once is not asked
// again within the request.

#include "platform/services/KZSnapClientAPI.h"

#include <set>
#include <string>

struct XmlCall;

// When the array-administration right stands in for a management right.
enum class AdminSuffices { Never, Always, WhenFirstVolumeFlagsOne };

// How a refused volume is answered.
struct SnapRefusal {
    enum Kind {
        None,
        Answer,      // code 1 and the text in the operation's response
        BareAnswer,  // code 1 and the text in a bare EVGui::GenericResp
    } kind = None;
    std::string text;
    std::string alertComment;  // the comment of the alert raised, none when empty
};

class SnapOperationRights {
public:
    // The request's array (its number and name) and whether its first
    // volume's flags are 1.
    SnapOperationRights(XmlCall& call, AdminSuffices subclientAdmin, AdminSuffices arrayAdmin, long arrayId,
                        std::string arrayName, bool firstVolumeFlagsOne, long long requestCopyId);

    SnapRefusal check(const SMVolumeInfo& volume, const SMVolSnapInfo& found);

private:
    enum class Outcome { Passed, NotDecided, Refused };
    bool adminSuffices(AdminSuffices when) const;
    Outcome checkApplication(unsigned long application, SnapRefusal& refusal);
    Outcome checkStoragePolicy(int copyId, SnapRefusal& refusal);
    SnapRefusal checkArrays(const SMVolumeInfo& volume, const SMVolSnapInfo& found);

    XmlCall& m_call;
    AdminSuffices m_subclientAdmin;
    AdminSuffices m_arrayAdmin;
    long m_arrayId;
    std::string m_arrayName;
    bool m_firstVolumeFlagsOne;
    long long m_requestCopyId;
    std::set<unsigned long> m_applications, m_policies;
    std::set<int> m_arrays;
};
