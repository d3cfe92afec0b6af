#pragma once
// The content-indexing engine of one search cloud, kept as component
// properties (APP_ComponentProp):
//   the cloud         componentType 1, componentId 2, propertyTypeId 1: its id is
//                     the cloud id, `stringVal` its name, `created` its creation
//   its properties    componentType 2, componentId the cloud id, live while
//                     `modified` is 0 (ContentIndexCloudProperty)
//   its nodes         a property 1008 row per node: `longVal` the client id,
//                     `longlongVal` the node's type; the client's property
//                     "Search Engine Cloud Id" names the cloud
// Each operation answers 0 or a status with its text (getErrorString, and
// the error argument where there is one). Writes run on the transaction
// given (void*: a DBtran*), else on the thread's open one, whole or not at all.

#include "platform/entity/classes/ComponentLookup.h"
#include "platform/entity/rows/SearchCloudRows.h"

#include <list>
#include <string>

class ContentIndexEngine : public ComponentLookup {
public:
    // The kind addCloud takes for a log-monitoring analytics cloud; an
    // ordinary search cloud has the empty kind.
    static constexpr char kLogMonitoringKind[] = "LM cloud";

    ContentIndexEngine() = default;
    explicit ContentIndexEngine(unsigned long long cloudId) : m_cloudId(cloudId) {}
    ~ContentIndexEngine() override;

    void setCloudId(unsigned long long cloudId) { m_cloudId = cloudId; }
    unsigned long long getCloudId() const { return m_cloudId; }

    // A new cloud of a name no cloud holds, which the object then stands for.
    virtual int addCloud(const std::string& name, const std::string& kind, long long engineType, long long indexType,
                         long long created, std::string& error, void* tran);
    // Retires the cloud and its properties; refused while it has nodes.
    virtual int removeCloud(unsigned long long cloudId, const std::string& name, void* tran);
    // Selects the cloud of that name.
    virtual int getCloudFromName(const std::string& name, void* tran);
    // The cloud's nodes in the order they were added, their types in step.
    virtual int getCloudClientList(std::list<unsigned long>& clients, std::list<unsigned long>& types,
                                   std::string& error, void* tran);
    // Makes the clients nodes of the cloud (a node already in it stays as it is).
    virtual int addCloudClientList(const std::list<unsigned long>& clients, const std::list<unsigned long>& types,
                                   std::string& error, void* tran);
    virtual int delCloudClient(unsigned long clientId, std::string& error, void* tran);
    virtual int setDescription(const std::string& description, void* tran);
    virtual int setNewSearchEngineName(const std::string& name, void* tran);
    // The flags read 0 while nothing is stored.
    virtual int getSupportLargeFiles(unsigned long& flag, void* tran);
    virtual int setSupportLargeFiles(unsigned long flag, void* tran);
    virtual int getUnityServerFlag(unsigned long& flag, void* tran);
    virtual int setUnityServerFlag(unsigned long flag, void* tran);

private:
    int readFlag(int property, unsigned long& flag, void* tran);
    int writeProperty(int property, int dataType, unsigned long number, const std::string& text, void* tran);
    // 0 when the object stands for a live cloud, else the failure recorded.
    int checkCloud(void* tran);
    // 0 when no other cloud holds `name`, else the failure recorded.
    int checkNameFree(const std::string& name, void* tran);
    int failWith(int status, const std::string& text, std::string* error = nullptr);

    unsigned long long m_cloudId = 0;
};
