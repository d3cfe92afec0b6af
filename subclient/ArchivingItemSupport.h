#pragma once
// Pieces that the archiving, virtual-server, mining and file-system items of
// the subclient editor share.

#include "platform/log/EvDebug.h"
#include "subclient/SubclientEdit.h"

#include <cstdint>
#include <string>

// Whether client `clientId` runs release `release` or later.
bool clientAtRelease(unsigned long clientId, unsigned long release);

// The name of the subclient that `subclient` is, for a record; empty when it
// cannot be read.
std::string subclientNameOf(Subclient& subclient, void* tran);

// "True" or "False", as the level-3 texts of a changed flag name it.
inline const char* trueOrFalse(bool on) { return on ? "True" : "False"; }

// A flag word item: the request it edits and the word the console sent.
struct FlagWordItem {
    SubclientEdit& edit;
    uint64_t word;
    bool bit(unsigned n) const { return (word >> n) & 1u; }
    uint32_t type() const { return edit.sc.m_appType; }
    // The item's word, zero-padded when it is shorter.
    static uint64_t of(const SubclientEdit& edit);
};

// A stored flag of one configuration, read and written on the request's
// transaction.
class FlagAccess {
public:
    virtual ~FlagAccess() = default;
    // Null when the request does not hold the configuration.
    virtual Subclient* target(SubclientEdit& edit) const = 0;
    virtual int read(Subclient& conf, bool& on, void* tran) const = 0;
    virtual int write(Subclient& conf, bool on, void* tran) const = 0;
};

// A flag with a getter and a setter of configuration class `Conf`, on the
// request's subclient when it is one.
template <class Conf>
class FlagOf : public FlagAccess {
public:
    FlagOf(int (Conf::*get)(bool&, void*), int (Conf::*set)(bool, void*)) : m_get(get), m_set(set) {}
    Subclient* target(SubclientEdit& edit) const override {
        return dynamic_cast<Conf*>(static_cast<Subclient*>(edit.sc.m_appId.getSubclient()));
    }
    int read(Subclient& conf, bool& on, void* tran) const override {
        return (static_cast<Conf&>(conf).*m_get)(on, tran);
    }
    int write(Subclient& conf, bool on, void* tran) const override {
        return (static_cast<Conf&>(conf).*m_set)(on, tran);
    }

private:
    int (Conf::*m_get)(bool&, void*);
    int (Conf::*m_set)(bool, void*);
};

// Records a change under `id` with the subclient's name, or with nothing.
void recordNamed(SubclientEdit& edit, uint32_t id, const std::string* name);

// The checks before a virtual-server item that works on a configuration of
// its own for the request's subclient: the subclient-policy skip (when
// asked), the agent type (logged at level 10) and the subclient number
// (logged as an error); false skips the item.
bool virtualServerItemApplies(SubclientEdit& edit, const char* label, bool skipForPolicy);
