#include "virtualization/HandOver.h"

#include "platform/base/SharedTextBlock.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CYulSocket.h"
#include "platform/settings/KZPI_Focus.h"
#include "virtualization/AccessNodeState.h"

#include <vector>

namespace {

constexpr int kWriterDefaultMinutes = 1;

struct BaseNames {
    const char* responseEvent;
    const char* sharedMemory;
    const char* confirmEvent;
};

constexpr BaseNames kNames[] = {
    {"Interop_resp_D996DE08_8198_4244_BFFC_E8C47EDC1FAF", "Interop_shme_143CBE80_AF4B_47BE_B3A8_01F8F129BFFA",
     "Interop_smev_FF10F783_AF39_4ED0_B16C_3296268113CA"},
    {"Interop_resp_3B8A2CE7_940B_45B9_A06B_49BC1704D06B", "Interop_shme_9635DDB9_7012_480E_A987_DC8A91DD0C98",
     "Interop_smev_AE072EE6_3E2B_4D51_A171_F7CD7EE9CD30"},
    {"Interop_resp_5E8D1165_AA7D_4D8F_8D0C_D966A5CBD343", "Interop_shme_8736EBCC_4E80_4055_9188_0718C529D244",
     "Interop_smev_E1FC890C_E1D3_4891_8853_111C637A7B42"},
    {"Interop_resp_D4B7836C_6B83_4414_93BD_BFD937927056", "Interop_shme_75184668_7E3F_4C61_AF78_6D017E1D6692",
     "Interop_smev_ADC09E60_DC5F_45A9_8730_0ABCCFAC5FDB"},
    {"Interop_resp_8DAA4711_6FCF_4CCA_A578_31BBF371A9E6", "Interop_shme_B127DD53_417A_433A_97A4_F5A5F2E4624F",
     "Interop_smev_79DFA976_C64C_4866_809A_DFE5B88FBD6B"},
};

}  // namespace

HandOverNames handOverNames(HandOverOperation operation) {
    const BaseNames& base = kNames[static_cast<int>(operation)];
    const std::string focus = std::string("_") + KZPI_Focus::getFocus();
    return {base.responseEvent + focus, base.sharedMemory + focus, base.confirmEvent + focus};
}

bool QuerySharedData(const char* tag, Interprocess& record, const std::string& sharedMemoryName,
                     const std::string& confirmEventName, std::string* first, std::string* second, std::string* third) {
    std::string error;
    long size = 0;
    std::string slots[3];
    if (!SharedTextBlock::read(sharedMemoryName,
                               {first ? &slots[0] : nullptr, second ? &slots[1] : nullptr, third ? &slots[2] : nullptr},
                               error, &size)) {
        EvDebug::Error(tag, "Error: Failed to open shared memory[%s]", sharedMemoryName.c_str());
        EvDebug::DebugLvl(tag, 6, "%s", error.c_str());
    } else {
        EvDebug::Debug(tag, "Share mem size[%ld]\n", size);
        std::string* texts[] = {first, second, third};
        for (int i = 0; i < 3; ++i)
            if (texts[i]) *texts[i] = slots[i];
    }
    std::unique_ptr<FXNamedEvent> confirm = FXNamedEvent::openExisting(confirmEventName);
    if (confirm) confirm->Set();
    return true;
}

bool SynchronizeDataBetweenProcesses(const char* tag, Interprocess& record, const std::string& responseEventName,
                                     const std::string& sharedMemoryName, const std::string& confirmEventName,
                                     std::string* first, std::string* second, std::string* third) {
    {
        std::lock_guard<std::mutex> lock(record.guard);
        record.responseEvent = FXNamedEvent::openExisting(responseEventName);
        if (!record.responseEvent) {
            EvDebug::Error(tag, "No requester waits for [%s]: the reply is dropped.", responseEventName.c_str());
            return false;
        }
    }
    SharedTextBlock block;
    std::string error;
    bool synchronized = false;
    if (!block.write(sharedMemoryName, {first, second, third}, error)) {
        EvDebug::Error(tag, "%s", "Error failed to open shared memory.");
        EvDebug::Error(tag, "%s", error.c_str());
    } else {
        {
            std::lock_guard<std::mutex> lock(record.guard);
            record.confirmEvent = std::make_unique<FXNamedEvent>(confirmEventName, 2);
            record.responseEvent->Set();
        }
        const int minutes = AccessNode::timeoutMinutes(kWriterDefaultMinutes, nullptr);
        EvDebug::DebugLvl(tag, 6, "Waiting for synchronization between processes for %d minutes.", minutes);
        record.confirmEvent->WaitForSet(scaledTimeoutMs(minutes * 60000));
        EvDebug::DebugLvl(tag, 6, "%s",
                          "Data is synchronized. Shared memory and corresponded synchronization primitives will be "
                          "destroyed.");
        std::lock_guard<std::mutex> lock(record.guard);
        record.confirmEvent.reset();
        block.remove();
        synchronized = true;
    }
    std::lock_guard<std::mutex> lock(record.guard);
    // A failed write still wakes the requester, which then finds no block.
    if (!synchronized) record.responseEvent->Set();
    record.responseEvent.reset();
    return synchronized;
}
