#pragma once
// The array-detail collection (DACAD) of the storage-provisioning service
// ("StorageProvisioning" of the client directory): one message of type
// kCollectArrayDetails holding the array numbers as a comma list
// (NUL-terminated); the service answers its result (0 done) and, on a
// failure, its reason.

#include <string>
#include <vector>

class KZMMSProvAPI {
public:
    static constexpr unsigned long kCollectArrayDetails = 0x0900E113;

    explicit KZMMSProvAPI(int) {}
    // 1 when the service collected the arrays' details; else 0, the code
    // and text kept for getErrCodeAndString. The second argument selects
    // nothing.
    int doDaCADForSnapArrays(const std::vector<int>& arrays, int);
    // The last failure's code, its text into `text`.
    int getErrCodeAndString(std::string& text) const {
        text = m_errorText;
        return m_errorCode;
    }

private:
    int m_errorCode = 0;
    std::string m_errorText;
};
