#pragma once
// The core of the storage arrays' management clients: one session with an
// array, reached through the section "StorageArrays" of the local settings
// (`name = 127.0.0.1:PORT`, the name being the array's control host or its
// name). Each call is one request frame (message type kCallType) whose
// payload is the vendor, the call and its arguments, each text ending with a
// NUL, answered by one frame (kAnswerType): the result ("1" done), the error
// code and message, the number of records, then each record as its number of
// texts and the texts. An array that has no entry, does not answer, answers
// late or answers anything else fails the call; nothing is made up. Each
// call waits kCallTimeoutSeconds (scaled); passwords are never logged.

#include <cstdint>
#include <string>
#include <vector>

using ArrayRecord = std::vector<std::string>;

struct ArrayAnswer {
    bool done = false;
    int64_t code = 0;
    std::string message;
    std::vector<ArrayRecord> records;
    // The first text of the first record, empty when there is none.
    std::string text() const { return records.empty() || records[0].empty() ? "" : records[0][0]; }
};

class StorageArraySession {
public:
    static constexpr const char* kSection = "StorageArrays";
    static constexpr uint32_t kCallType = 0x0900E001;
    static constexpr uint32_t kAnswerType = 0x0900E002;
    static constexpr int kCallTimeoutSeconds = 30;
    // The code of a call that reached no array.
    static constexpr int64_t kNotReached = -1;

    explicit StorageArraySession(std::string vendor) : m_vendor(std::move(vendor)) {}
    ~StorageArraySession() { close(); }
    StorageArraySession(const StorageArraySession&) = delete;
    StorageArraySession& operator=(const StorageArraySession&) = delete;

    // Connects to the array named `array` and sends the call "Open" with
    // `arguments` (the login travels here and nowhere else).
    ArrayAnswer open(const std::string& array, const std::vector<std::string>& arguments);
    // One call on the open session; a session that is not open fails it.
    ArrayAnswer call(const std::string& name, const std::vector<std::string>& arguments = {});
    // Sends "Close" when open and closes the connection; safe to repeat.
    void close();
    bool isOpen() const { return m_fd >= 0; }
    // The code and message of the last failed call.
    int64_t lastCode() const { return m_lastCode; }
    const std::string& lastMessage() const { return m_lastMessage; }

private:
    ArrayAnswer failed(const std::string& why);

    std::string m_vendor;
    std::string m_array;
    int m_fd = -1;
    int64_t m_lastCode = 0;
    std::string m_lastMessage;
};
