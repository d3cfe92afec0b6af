#pragma once
// The virtual machines of the Halvorn and the physical machines they run
// on (APP_VMToPMMap), read when the list is built. A virtual machine's names
// as its physical nodes know them are its client row.

#include <string>
#include <vector>

class EvEvent;

struct VMPMClientList_t {
    unsigned long virtualClientId = 0;
    unsigned long physicalClientId = 0;
};

class GetVMPMList {
public:
    GetVMPMList(unsigned long halvornId, EvEvent& event);

    // Whether the client is a virtual or a physical machine of the list.
    bool _entry(unsigned long clientId) const;
    // The server host name of every client of the list; true when written.
    bool updateOQNameForAllVMPM(const std::string& hostName);
    // Renames the virtual machine `clientId` called `currentName` on its
    // physical nodes: its name (kind 0) or its host name (kind 1) becomes
    // `newValue`. True when a name changed.
    bool runNameChangeOpOnPhyNodesOfVM(unsigned long clientId, int kind, const std::string& currentName,
                                       const std::string& newValue, bool);

private:
    std::vector<VMPMClientList_t> m_pairs;
    EvEvent& m_event;
};
