#pragma once
// The hand-over of an access node's reply between the processes of the
// server: the process that handles the reply writes its texts into a named
// shared-memory block and signals the requester's named response event; the
// requester reads the block and confirms with the read-confirmation event.
// Each operation has one record and one set of names, the same in
// every process of the server and apart from those of another installation
// on the machine.

#include "platform/thread/FXNamedEvent.h"

#include <memory>
#include <mutex>
#include <string>

// The events of one operation's exchange; null while none runs. `guard`
// keeps a reply from signalling an event its requester is destroying.
struct Interprocess {
    std::mutex guard;
    std::unique_ptr<FXNamedEvent> responseEvent;
    std::unique_ptr<FXNamedEvent> confirmEvent;
};

enum class HandOverOperation {
    ManualDiscovery,
    RestoreDestinations,
    TemplateRefresh,
    InventoryBrowse,
    InventoryPreview
};

struct HandOverNames {
    std::string responseEvent;
    std::string sharedMemory;
    std::string confirmEvent;
};

// The names of `operation` under the process's platform focus, so that two
// installations on one machine never take each other's replies.
HandOverNames handOverNames(HandOverOperation operation);

// The reader: replaces each non-null text with its slot of the block, removes
// the block and confirms the read. Always true; a missing block (the reply
// was handled in this process) leaves the texts as they were.
bool QuerySharedData(const char* tag, Interprocess& record, const std::string& sharedMemoryName,
                     const std::string& confirmEventName, std::string* first, std::string* second, std::string* third);

// The writer: true when a requester's response event was found, the block
// written, the requester woken and its confirmation waited for (up to the
// timeout setting, 1 minute by default). With no requester waiting the
// texts are dropped, with a log line.
bool SynchronizeDataBetweenProcesses(const char* tag, Interprocess& record, const std::string& responseEventName,
                                     const std::string& sharedMemoryName, const std::string& confirmEventName,
                                     std::string* first, std::string* second, std::string* third);
