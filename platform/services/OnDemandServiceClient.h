#pragma once
// Clients of the on-demand service library that reach a remote central
// server. The client keeps the identifier and the five texts given to init.

#include <cstdint>
#include <string>

enum IHJFGenericMessageIds : int;

class OnDemandServiceClient {
public:
    OnDemandServiceClient() = default;
    virtual void init(uint64_t id, const char* text1, const char* text2, const char* text3, const char* text4,
                      const char* text5);
    virtual ~OnDemandServiceClient() = default;
    // The name of the remote handler for a generic message; none here.
    virtual std::string getGenericHandlerName(IHJFGenericMessageIds id);

    uint64_t id() const { return m_id; }
    const std::string& text(int index) const { return m_texts[index]; }

private:
    std::string m_texts[5];
    uint64_t m_id = 0;
};

class ODSClientForRemoteOQ : public OnDemandServiceClient {
public:
    ~ODSClientForRemoteOQ() override = default;

protected:
    std::string m_remoteTexts[5];
};

class ODSHJMClientForRemoteOQ : public ODSClientForRemoteOQ {
public:
    ODSHJMClientForRemoteOQ(int value, uint64_t id) : m_value(value), m_clientId(id) {}
    ~ODSHJMClientForRemoteOQ() override = default;

private:
    int m_value;
    uint64_t m_clientId;
    std::string m_text;
};
