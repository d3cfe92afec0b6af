#pragma once
// The content-indexing engine of one search cloud, kept as component properties.

#include "platform/entity/ComponentLookup.h"

class ContentIndexEngine : public ComponentLookup {
public:
    ContentIndexEngine() = default;
    explicit ContentIndexEngine(unsigned long long cloudId) : m_cloudId(cloudId) {}
    ~ContentIndexEngine() override;

    void setCloudId(unsigned long long cloudId) { m_cloudId = cloudId; }
    unsigned long long getCloudId() const { return m_cloudId; }

private:
    unsigned long long m_cloudId = 0;
};
