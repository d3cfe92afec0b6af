#pragma once
// Difference recorders of the registry manager: it reports each key it adds,
// changes or removes to a RegDiff. RegGuiDiff turns the reports into the
// caller's list of differences; RegCommandlineDiff, used by the command-line
// path, passes them on to a RegGuiDiff and keeps the entity, the transaction
// and the warnings of that path.

#include <list>

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/settings/KzRegistryManagerSvr.h"

class RegDiff {
public:
    using RegistryKey = KzRegistryManagerSvr::RegistryKey;

    RegDiff() = default;
    virtual void keyAdded(const RegistryKey& key) = 0;
    virtual void keyChanged(const RegistryKey& before, const RegistryKey& after) = 0;
    virtual void keyRemoved(const RegistryKey& key) = 0;

protected:
    ~RegDiff() = default;
};

class RegGuiDiff : public RegDiff {
public:
    explicit RegGuiDiff(std::list<KzRegistryManagerSvr::registryKeyDiff>& diffs) : m_diffs(diffs) {}

    void keyAdded(const RegistryKey& key) override;
    void keyChanged(const RegistryKey& before, const RegistryKey& after) override;
    void keyRemoved(const RegistryKey& key) override;

private:
    std::list<KzRegistryManagerSvr::registryKeyDiff>& m_diffs;
};

class RegCommandlineDiff : public RegDiff {
public:
    RegCommandlineDiff(RegGuiDiff& gui, KzEntities::GenericEntity entity, DBtran* tran)
        : m_gui(gui), m_tran(tran), m_entity(std::move(entity)), m_registryManager(tran) {}

    void keyAdded(const RegistryKey& key) override { m_gui.keyAdded(key); }
    void keyChanged(const RegistryKey& before, const RegistryKey& after) override { m_gui.keyChanged(before, after); }
    void keyRemoved(const RegistryKey& key) override { m_gui.keyRemoved(key); }

    const KzEntities::GenericEntity& entity() const { return m_entity; }
    DBtran* transaction() const { return m_tran; }
    App::WarningDetailsForRegistryOperation& warnings() { return m_warnings; }

private:
    RegGuiDiff& m_gui;
    DBtran* m_tran;
    KzEntities::GenericEntity m_entity;
    KzRegistryManagerSvr m_registryManager;
    App::WarningDetailsForRegistryOperation m_warnings;
};
