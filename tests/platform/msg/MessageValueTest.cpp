#include "msg/App.h"
#include "msg/Farvik2.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkMessageBase.h"

#include "tests/platform/msg/MessagePrinting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace message_value_test {

using KZGui::GenericRespFields::errorCode;
using KZGui::GenericRespFields::errorMessage;
namespace Pairs = Farvik2::IHJFGenericMessageFields;
namespace Pair = Farvik2::IHJFKeyValuePairFields;

Farvik2::IHJFKeyValuePair keyValue(const std::string& key, const std::string& value) {
    Farvik2::IHJFKeyValuePair item;
    item.setstring(Pair::key, key);
    item.setstring(Pair::value, value);
    return item;
}

Farvik2::IHJFGenericMessage genericMessage() {
    Farvik2::IHJFGenericMessage msg;
    msg.setlistobject(Pairs::keyValuePairs, std::vector<Farvik2::IHJFKeyValuePair>{keyValue("a", "1")});
    msg.getProcessinginstructioninfo(true)
        ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, 9);
    return msg;
}

TEST(FkMessageValue, ClassesAreExactlyTheBase) {
    static_assert(sizeof(KZGui::GenericResp) == sizeof(FkMessageBase));
    static_assert(sizeof(Farvik2::IHJFGenericMessage) == sizeof(FkMessageBase));
    KZGui::GenericResp resp;
    EXPECT_EQ(resp.getSetNumber(), 1);
    EXPECT_EQ(resp.getClassNumber(), 0);
    EXPECT_EQ(resp.getTagID(), 0x010003F0u);
    EXPECT_EQ(resp.getTagName(), "KZGui_GenericResp");
}

// A move takes the fields, it does not copy them: the source keeps its pair,
// holds no field, and may be filled again or destroyed (the sanitizers tell
// a fault or a leak).
TEST(FkMessageValue, MoveTakesTheFieldsAndLeavesTheSourceEmptyAndReusable) {
    using Message = Farvik2::IHJFGenericMessage;
    const Message copy = genericMessage();
    const std::pair<const char*, Message (*)(Message&)> ways[] = {
        {"constructed", [](Message& source) { return Message(std::move(source)); }},
        {"assigned over fields",
         [](Message& source) {
             Message target = genericMessage();
             target = std::move(source);
             return target;
         }},
    };
    for (const auto& [way, move] : ways) {
        SCOPED_TRACE(way);
        Message source = genericMessage();
        const auto* items = source.getlistobject<Farvik2::IHJFKeyValuePair>(Pairs::keyValuePairs, false);
        Message target = move(source);
        EXPECT_EQ(target, copy);
        EXPECT_EQ(target.getlistobject<Farvik2::IHJFKeyValuePair>(Pairs::keyValuePairs, false), items);
        EXPECT_EQ(source, Message());  // NOLINT(bugprone-use-after-move): the source is left empty
        EXPECT_EQ(source.getTagName(), copy.getTagName());
        EXPECT_FALSE(source.isSet(Pairs::keyValuePairs));
        EXPECT_EQ(source.getSerializedXMLString(), Message().getSerializedXMLString());
        source.setlistobject(Pairs::keyValuePairs, std::vector<Farvik2::IHJFKeyValuePair>{keyValue("a", "1")});
        source.getProcessinginstructioninfo(true)
            ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, 9);
        EXPECT_EQ(source, copy);
    }
}

// A nested message moved over its own parent: the parent's old fields go,
// the nested ones stay.
TEST(FkMessageValue, AMessageMayTakeTheFieldsOfOneItHolds) {
    Farvik2::IHJFGenericMessage outer;
    auto* inner = outer.getObjectAccessor<Farvik2::IHJFGenericMessage>(true, 5, 5);
    *inner = genericMessage();
    outer.setstring("outer", 6, 6);
    outer = std::move(*inner);
    EXPECT_EQ(outer, genericMessage());
    EXPECT_FALSE(outer.isSet(6, 0, 0));
}

// A list that grows moves its items: what an item holds stays where it was.
TEST(FkMessageValue, AGrowingListKeepsWhatItsItemsHold) {
    namespace H = KzEntities::ProcessingInstructionInfoFields;
    std::vector<KzEntities::ProcessingInstructionInfo> list(1);
    FkMessageBase* user = list[0].getObjectAccessor(true, H::user);
    user->setint64(KzEntities::UserEntityFields::id, 9);
    list[0].setstring("kept", 90, 90);
    const std::string_view text = list[0].getstringByRef(90, 90);
    for (int i = 0; i < 100; ++i) list.emplace_back().setint64(i, 7, 7);
    EXPECT_EQ(list[0].getObjectAccessor(false, H::user), user);
    EXPECT_EQ(list[0].getstringByRef(90, 90).data(), text.data());
    EXPECT_EQ(user->getint64(KzEntities::UserEntityFields::id), 9);
}

TEST(FkMessageValue, CopiesAreDeepAndKeepThePair) {
    Farvik2::IHJFGenericMessage source = genericMessage();
    Farvik2::IHJFGenericMessage copy = source;
    copy.getlistobject<Farvik2::IHJFKeyValuePair>(Pairs::keyValuePairs, false)->at(0).setstring(Pair::value, "2");
    copy.getProcessinginstructioninfo(false)
        ->getObjectAccessor(false, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, 10);

    const auto* list = source.getlistobject<Farvik2::IHJFKeyValuePair>(Pairs::keyValuePairs, false);
    EXPECT_EQ(list->at(0).getstring(Pair::value), "1");
    EXPECT_EQ(source.getProcessinginstructioninfo(false)
                  ->getObjectAccessor(false, KzEntities::ProcessingInstructionInfoFields::user)
                  ->getint64(KzEntities::UserEntityFields::id),
              9);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy.getTagName(), source.getTagName());

    std::string a, b;
    ASSERT_EQ(source.serialize(a), 0);
    ASSERT_EQ(Farvik2::IHJFGenericMessage(source).serialize(b), 0);
    EXPECT_EQ(a, b);
}

TEST(FkMessageValue, ConcreteListsGoInAndComeOutAsTheirClass) {
    Farvik2::IHJFGenericMessage msg;
    std::vector<Farvik2::IHJFKeyValuePair> items{keyValue("a", "1"), keyValue("b", "2")};
    msg.setlistobject(Pairs::keyValuePairs, items);
    items.clear();  // the message holds its own copy

    std::vector<Farvik2::IHJFKeyValuePair>* list =
        msg.getlistobject<Farvik2::IHJFKeyValuePair>(Pairs::keyValuePairs, false);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    list->push_back(keyValue("c", "3"));
    for (const Farvik2::IHJFKeyValuePair& item : *list) EXPECT_EQ(item.getTagID(), 0x6700138Du);
    EXPECT_EQ(msg.getlistobject<Farvik2::IHJFKeyValuePair>(Pairs::keyValuePairs, false)->at(2).getstring(Pair::key),
              "c");
}

TEST(FkMessageValue, SlotsAreMadeOnlyWhenAskedAndStayPut) {
    KzEntities::ProcessingInstructionInfo header;
    namespace H = KzEntities::ProcessingInstructionInfoFields;
    EXPECT_EQ(header.getObjectAccessor(false, H::user), nullptr);
    EXPECT_EQ(header.getlistobject<KzEntities::NameValue>(H::properties, false), nullptr);
    EXPECT_FALSE(header.isSet(H::user));

    FkMessageBase* user = header.getObjectAccessor(true, H::user);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->getTagName(), "KzEntities_UserEntity");
    header.setint64(1, 7, 7);  // other fields come and go
    header.getObjectAccessor(true, H::locale);
    EXPECT_EQ(header.getObjectAccessor(false, H::user), user);
    EXPECT_TRUE(header.isSet(H::user));
}

TEST(FkMessageValue, SlotsStayPutWhileManyFieldsArrive) {
    KzEntities::ProcessingInstructionInfo header;
    namespace H = KzEntities::ProcessingInstructionInfoFields;
    FkMessageBase* user = header.getObjectAccessor(true, H::user);
    user->setint64(KzEntities::UserEntityFields::id, 9);
    header.setstring("first", 90, 90);
    const std::string_view first = header.getstringByRef(90, 90);
    for (int num = 100; num < 200; ++num) header.setint64(num, num, num);
    header.setstring("again", 90, 90);  // replaced in place

    EXPECT_EQ(header.getObjectAccessor(false, H::user), user);
    EXPECT_EQ(header.getstringByRef(90, 90).data(), first.data());
    EXPECT_EQ(first, "again");
    for (int num = 100; num < 200; ++num) ASSERT_EQ(header.getint64(num, num), num);
    KzEntities::ProcessingInstructionInfo copy = header;
    EXPECT_EQ(copy, header);
    EXPECT_EQ(copy.getObjectAccessor(false, H::user)->getint64(KzEntities::UserEntityFields::id), 9);
}

// A decoded entity has room only for the fields its text sets: those that
// arrive later go elsewhere and leave the decoded ones where they are.
TEST(FkMessageValue, DecodedEntitiesGrowWhileTheirFieldsStayPut) {
    Farvik2::IHJFGenericMessage decoded;
    ASSERT_EQ(decoded.unserialize(genericMessage().getSerializedXMLString()), 0);
    auto* items = decoded.getlistobject<Farvik2::IHJFKeyValuePair>(Pairs::keyValuePairs, false);
    ASSERT_TRUE(items && items->size() == 1);
    Farvik2::IHJFKeyValuePair& item = items->front();
    const std::string_view key = item.getstringByRef(Pair::key);
    for (int num = 100; num < 140; ++num) item.setstring(std::to_string(num), num, num);

    EXPECT_EQ(item.getstringByRef(Pair::key).data(), key.data());
    EXPECT_EQ(key, "a");
    EXPECT_EQ(item.getstring(Pair::value), "1");
    for (int num = 100; num < 140; ++num) ASSERT_EQ(item.getstring(num, num), std::to_string(num));
}

// What leaves a decoded message owns its memory: a nested message or an
// entity copied out, a list moved out, a message copied over a nested one;
// each outlives the message it came from (the sanitizers tell a fault).
TEST(FkMessageValue, WhatLeavesADecodedMessageOutlivesIt) {
    namespace H = KzEntities::ProcessingInstructionInfoFields;
    KzEntities::ProcessingInstructionInfo header;
    std::vector<Farvik2::IHJFKeyValuePair> movedList;
    Farvik2::IHJFKeyValuePair entity;
    Farvik2::IHJFGenericMessage replaced;
    {
        Farvik2::IHJFGenericMessage decoded;
        ASSERT_EQ(decoded.unserialize(genericMessage().getSerializedXMLString()), 0);
        header = *static_cast<KzEntities::ProcessingInstructionInfo*>(decoded.getProcessinginstructioninfo(false));
        auto* items = decoded.getlistobject<Farvik2::IHJFKeyValuePair>(Pairs::keyValuePairs, false);
        ASSERT_TRUE(items && items->size() == 1);
        entity = items->front();
        movedList = std::move(*items);
        // Copied over the decoded header: the old one goes, the copy stays.
        *decoded.getProcessinginstructioninfo(false) = header;
        replaced = decoded;
    }
    EXPECT_EQ(
        header.getObjectAccessor<KzEntities::UserEntity>(false, H::user)->getint64(KzEntities::UserEntityFields::id),
        9);
    EXPECT_EQ(entity.getstring(Pair::key), "a");
    ASSERT_EQ(movedList.size(), 1u);
    EXPECT_EQ(movedList.front().getstring(Pair::value), "1");
    EXPECT_EQ(*replaced.getProcessinginstructioninfo(false), header);
}

// The restore clients' reply with `count` entities, each a client (id, name)
// and its agent type nested: a tree far larger than one page of blocks.
App::GetRestoreClientsResp restoreClients(int count) {
    namespace F = App::RestoreClientFields;
    App::GetRestoreClientsResp reply;
    auto& list = *reply.getlistobject<App::RestoreClient>(App::GetRestoreClientsRespFields::clients, true);
    list.resize(count);
    for (int i = 0; i < count; ++i) {
        FkMessageBase& client = *list[i].getObjectAccessor(true, F::client);
        client.setint64(KzEntities::ClientEntityFields::clientId, 2000 + i);
        client.setstring(KzEntities::ClientEntityFields::clientName, "client-" + std::to_string(i));
        list[i].getObjectAccessor(true, F::agentType)->setint64(KzEntities::AgentTypeEntityFields::appTypeId, i % 50);
    }
    return reply;
}

// The messages of a large decoded tree, cut from pages that the tree's
// messages share, each hold their own values and outlive the tree wherever
// they go: entities moved out one by one, half of the list freed on another
// thread while this one frees the rest, entities that grow, take longer texts
// and have their nested messages replaced. A decode that fails at the last
// entity leaves the target as it was. The sanitizers tell a page freed while
// one of its messages lives, or one never freed.
TEST(FkMessageValue, ALargeDecodedTreesMessagesOutliveItWhereverTheyGo) {
    namespace F = App::RestoreClientFields;
    namespace C = KzEntities::ClientEntityFields;
    constexpr int kCount = 3000;
    const App::GetRestoreClientsResp original = restoreClients(kCount);
    const std::string xml = original.getSerializedXMLString();
    const auto clientOf = [](FkMessageBase& entry) { return entry.getObjectAccessor(false, F::client); };

    std::vector<App::RestoreClient> kept, freedElsewhere;
    {
        App::GetRestoreClientsResp decoded;
        ASSERT_EQ(decoded.unserialize(xml), 0);
        EXPECT_EQ(decoded, original);
        EXPECT_EQ(decoded.getSerializedXMLString(), xml);
        auto& list = *decoded.getlistobject<App::RestoreClient>(App::GetRestoreClientsRespFields::clients, false);
        ASSERT_EQ(list.size(), static_cast<size_t>(kCount));
        for (int i = 0; i < kCount; i += 101) kept.push_back(std::move(list[i]));
        for (int i = 1; i < kCount; i += 2) freedElsewhere.push_back(std::move(list[i]));
        // Entities changed where they lie, beside their neighbours on the page.
        for (int i = 2; i < kCount; i += 300) {
            FkMessageBase& client = *clientOf(list[i]);
            client.setstring(C::clientName, std::string(400, 'n'));
            for (int num = 100; num < 140; ++num) client.setint64(num, num, num);
            KzEntities::AgentTypeEntity agentType;
            agentType.setint64(KzEntities::AgentTypeEntityFields::appTypeId, 77);
            list[i].setObjectAccessor(F::agentType, agentType);
            kept.push_back(std::move(list[i]));
        }
        std::thread([&freedElsewhere] { freedElsewhere.clear(); }).join();
    }
    ASSERT_EQ(kept.size(), 30u + 10u);
    for (size_t k = 0; k < 30; ++k) {
        const int i = static_cast<int>(k) * 101;
        EXPECT_EQ(clientOf(kept[k])->getint64(C::clientId), 2000 + i);
        EXPECT_EQ(clientOf(kept[k])->getstring(C::clientName), "client-" + std::to_string(i));
        EXPECT_EQ(
            kept[k].getObjectAccessor(false, F::agentType)->getint64(KzEntities::AgentTypeEntityFields::appTypeId),
            i % 50);
    }
    for (size_t k = 30; k < kept.size(); ++k) {
        FkMessageBase& client = *clientOf(kept[k]);
        EXPECT_EQ(client.getint64(C::clientId), 2000 + 2 + 300 * static_cast<int>(k - 30));
        EXPECT_EQ(client.getstring(C::clientName), std::string(400, 'n'));
        for (int num = 100; num < 140; ++num) ASSERT_EQ(client.getint64(num, num), num);
        EXPECT_EQ(
            kept[k].getObjectAccessor(false, F::agentType)->getint64(KzEntities::AgentTypeEntityFields::appTypeId), 77);
    }

    // The last entity's id is not a number: the whole decode fails.
    const size_t last = xml.rfind("clientId=\"");
    ASSERT_NE(last, std::string::npos);
    std::string broken = xml;
    broken.insert(last + std::strlen("clientId=\""), "x");
    App::GetRestoreClientsResp target = restoreClients(2);
    EXPECT_EQ(target.unserialize(broken), FkError::BadFieldValue);
    EXPECT_EQ(target, restoreClients(2));
}

// A thread keeps the memory of the messages it frees; what it keeps goes when
// it ends, and messages freed after that (here a thread_local made before
// any was kept) go to the heap. The sanitizers tell a leak or a double free.
TEST(FkMessageValue, ThreadsGiveBackTheMessageMemoryTheyKeep) {
    std::thread([] {
        thread_local Farvik2::IHJFGenericMessage freedLast;
        freedLast = genericMessage();
        std::vector<Farvik2::IHJFKeyValuePair> many;
        for (int i = 0; i < 5000; ++i) many.push_back(keyValue("key" + std::to_string(i), "value"));
        Farvik2::IHJFGenericMessage list;
        list.setlistobject(Pairs::keyValuePairs, many);
        Farvik2::IHJFGenericMessage decoded;
        EXPECT_EQ(decoded.unserialize(list.getSerializedXMLString()), 0);
        EXPECT_EQ(decoded, list);
    }).join();
}

// A thread keeps a megabyte of freed blocks: what one size brings beyond it
// goes to the heap, and blocks of another size, freed later, take the room
// of the first size's. Every message made from a kept block holds what it
// was given (the sanitizers tell a block handed out twice or used once freed).
TEST(FkMessageValue, KeptBlocksFollowTheSizesAThreadFrees) {
    std::thread([] {
        for (int round = 0; round < 3; ++round) {
            std::vector<Farvik2::IHJFKeyValuePair> pairs;
            for (int i = 0; i < 30000; ++i) pairs.push_back(keyValue("k" + std::to_string(i), "v"));
            for (int i = 0; i < 30000; i += 997) EXPECT_EQ(pairs[i].getstring(Pair::key), "k" + std::to_string(i));
            pairs.clear();
            std::vector<KZGui::GenericResp> others(30000);
            for (size_t i = 0; i < others.size(); ++i)
                others[i].setint64(KZGui::GenericRespFields::errorCode, static_cast<int64_t>(i));
            for (size_t i = 0; i < others.size(); i += 997)
                EXPECT_EQ(others[i].getint64(KZGui::GenericRespFields::errorCode), static_cast<int64_t>(i));
        }
    }).join();
}

// A message holding a value of every kind, with rooms and chunks of its own,
// and `depth` levels of nested messages and lists of them below it.
KZGui::GenericResp everyKind(int depth) {
    KZGui::GenericResp msg;
    msg.setstring(std::string(300, 't'), 100, 100);
    msg.setpstringobject(FkProtectedText{std::string(40, 'p'), 5}, 101, 101);
    msg.setbstring(std::string(40, '\0'), 102, 102);
    msg.setlistint64({1, 2}, 103, 103);
    msg.setliststring({std::string(40, 's')}, 104, 104);
    for (int num = 110; num < 130; ++num) msg.setint64(num, num, num);
    if (depth > 0) {
        *msg.getObjectAccessor<KZGui::GenericResp>(true, 105, 105) = everyKind(depth - 1);
        msg.setlistobject(std::vector<KZGui::GenericResp>{everyKind(depth - 1), everyKind(depth - 1)}, 106, 106);
        msg.setlistobject(std::vector<KZGui::GenericResp>(2), 107, 107);  // items without fields
        msg.getlistobject<KZGui::GenericResp>(108, 108, 0, 0, true);      // an empty list
    }
    return msg;
}

// Freeing a message ends every value nested in it, at every depth, once,
// whether it was set, copied or decoded and on whichever thread it goes (the
// sanitizers tell a leak or a double free).
TEST(FkMessageValue, FreeingEndsEveryNestedValueOnce) {
    const KZGui::GenericResp original = everyKind(3);
    const std::string xml = original.getSerializedXMLString();
    struct Case {
        const char* name;
        bool decoded;
        bool freedElsewhere;
    };
    const Case cases[] = {
        {"copied, freed here", false, false},
        {"copied, freed on another thread", false, true},
        {"decoded, freed here", true, false},
        {"decoded, freed on another thread", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* msg = new KZGui::GenericResp(original);
        if (c.decoded) {
            ASSERT_EQ(msg->unserialize(xml), 0);
        }
        ASSERT_EQ(*msg, original);
        if (c.freedElsewhere) {
            std::thread([msg] { delete msg; }).join();
        } else {
            delete msg;
        }
    }
}

// A message that held only numbers and texts, then took on a value that its
// freeing must end or free: each goes once, whether the message is freed
// alone, nested or as a list's item, copied or decoded (the sanitizers tell a
// leak or a double free).
TEST(FkMessageValue, FreeingEndsWhatAMessageOfNumbersAndTextsTakesOnLater) {
    using Add = void (*)(FkMessageBase&);
    const std::pair<const char*, Add> additions[] = {
        {"a nested message", [](FkMessageBase& m) { m.getObjectAccessor<KZGui::GenericResp>(true, 5, 5); }},
        {"a list of messages",
         [](FkMessageBase& m) { m.setlistobject(std::vector<KZGui::GenericResp>{everyKind(0)}, 5, 5); }},
        {"a password",
         [](FkMessageBase& m) {
             m.setpstringobject(FkProtectedText{std::string(40, 'p'), 5}, 5, 5);
         }},
        {"bytes", [](FkMessageBase& m) { m.setbstring(std::string(40, 'b'), 5, 5); }},
        {"a list of texts", [](FkMessageBase& m) { m.setliststring({std::string(40, 's')}, 5, 5); }},
        {"a number's field set to a list",
         [](FkMessageBase& m) {
             m.setlistint64({1, 2}, 1, 1);
         }},
        {"a text room of its own", [](FkMessageBase& m) { m.setstring(std::string(300, 't'), 5, 5); }},
        {"a chunk of its own",
         [](FkMessageBase& m) {
             for (int num = 10; num < 40; ++num) m.setint64(num, num, num);
         }},
    };
    for (const auto& [name, add] : additions) {
        SCOPED_TRACE(name);
        KZGui::GenericResp leaf;
        leaf.setint64(7, 1, 1);
        leaf.setstring("text", 2, 2);
        add(leaf);
        KZGui::GenericResp holder;
        holder.setObjectAccessor(leaf, 100, 100);
        holder.setlistobject(std::vector<KZGui::GenericResp>{leaf, KZGui::GenericResp(), leaf}, 101, 101);
        for (const KZGui::GenericResp& made : {leaf, holder}) {
            KZGui::GenericResp decoded;
            ASSERT_EQ(decoded.unserialize(made.getSerializedXMLString()), 0);
            EXPECT_EQ(decoded, made);
        }
    }
}

// Texts live in their message's text room: one may be set from the bytes of
// another (or its own), rooms are added as texts arrive, and a copy keeps
// texts of its own.
TEST(FkMessageValue, TextsMayComeFromTheirOwnMessageAndCopiesKeepTheirOwn) {
    KZGui::GenericResp resp;
    const std::string longText(300, 'l');
    resp.setstring(errorMessage, longText);
    resp.setstring(errorMessage, resp.getstringByRef(errorMessage).substr(290));  // shorter, from itself
    EXPECT_EQ(resp.getstringByRef(errorMessage), std::string(10, 'l'));
    resp.setstring(errorMessage, resp.getstringByRef(errorMessage));  // itself
    EXPECT_EQ(resp.getstringByRef(errorMessage), std::string(10, 'l'));
    resp.setstring(resp.getstringByRef(errorMessage), 7, 7);                                  // another field from it
    resp.setstring(errorMessage, std::string(resp.getstringByRef(errorMessage)) + longText);  // longer
    EXPECT_EQ(resp.getstringByRef(errorMessage), std::string(10, 'l') + longText);
    EXPECT_EQ(resp.getstringByRef(7, 7), std::string(10, 'l'));
    resp.setstring(errorMessage, "");
    EXPECT_TRUE(resp.isSet(errorMessage));
    EXPECT_EQ(resp.getstringByRef(errorMessage), "");
    resp.setstring(errorMessage, "back");
    EXPECT_EQ(resp.getstringByRef(errorMessage), "back");
    resp.setint64(70, 7, 7);  // a text becomes a number and back
    EXPECT_EQ(resp.getstringByRef(7, 7), "");
    resp.setstring("seven", 7, 7);

    for (int num = 100; num < 400; ++num) resp.setstring(std::to_string(num) + std::string(50, 't'), num, num);
    auto* copy = new KZGui::GenericResp(resp);
    KZGui::GenericResp assigned;
    assigned = *copy;
    delete copy;  // the other copy's texts are its own
    EXPECT_EQ(assigned, resp);
    EXPECT_NE(assigned.getstringByRef(errorMessage).data(), resp.getstringByRef(errorMessage).data());
    for (int num = 100; num < 400; ++num) {
        const std::string_view text = assigned.getstringByRef(num, num);
        ASSERT_EQ(text, std::to_string(num) + std::string(50, 't'));
        ASSERT_EQ(text.data()[text.size()], '\0');
    }
    EXPECT_EQ(assigned.getstringByRef(7, 7), "seven");
}

TEST(FkMessageValue, SetFieldsStayedSetWhenEmpty) {
    KZGui::GenericResp resp;
    EXPECT_FALSE(resp.isSet(errorMessage));
    resp.setstring(errorMessage, "");
    EXPECT_TRUE(resp.isSet(errorMessage));

    Farvik2::IHJFGenericMessage msg;
    msg.getlistobject<Farvik2::IHJFKeyValuePair>(Pairs::keyValuePairs, true);
    EXPECT_TRUE(msg.isSet(Pairs::keyValuePairs));
    EXPECT_FALSE(msg.isSet(Pairs::keyIntValuePairs));
}

TEST(FkMessageValue, UnsetFieldsReadAsZeroAndEmpty) {
    KZGui::GenericResp resp;
    EXPECT_EQ(resp.getint64(errorCode), 0);
    EXPECT_EQ(resp.getstringByRef(errorMessage), "");
    EXPECT_EQ(resp.getpstringobjectByRef(3, 3).value, "");
    resp.setstring(errorMessage, "text");
    EXPECT_EQ(resp.getint64(2, 2), 0);  // a text is not an integer
}

// Numbers 64 apart (and negative ones) look alike to the quick test of
// whether a field is there: each is still found as itself.
// A decoded message's text room holds its texts and what its size rounds up
// to: a text set later may fill what is left to the last byte, just miss it
// or not fit; each text keeps its bytes and its NUL (the sanitizers tell a
// write past a room).
TEST(FkMessageValue, TextsFillTheirRoomToTheLastByte) {
    for (size_t decoded = 1; decoded <= 16; ++decoded) {
        for (size_t later = 1; later <= 17; ++later) {
            SCOPED_TRACE(testing::Message() << decoded << " then " << later);
            KZGui::GenericResp resp;
            const std::string first(decoded, 'd');
            ASSERT_EQ(resp.unserialize("<KZGui_GenericResp errorMessage=\"" + first + "\"/>"), 0);
            resp.setstring(std::string(later, 'l'), 7, 7);
            const std::string_view texts[] = {resp.getstringByRef(errorMessage), resp.getstringByRef(7, 7)};
            EXPECT_EQ(texts[0], first);
            EXPECT_EQ(texts[1], std::string(later, 'l'));
            for (std::string_view text : texts) EXPECT_EQ(text.data()[text.size()], '\0');
        }
    }
}

TEST(FkMessageValue, NumbersThatLookAlikeAreFoundApart) {
    const int numbers[] = {3, 67, 131, -61, 0, 64, -64};
    KZGui::GenericResp resp;
    EXPECT_EQ(resp.getint64(67, 67), 0);
    for (int num : numbers) {
        SCOPED_TRACE(num);
        EXPECT_EQ(resp.getint64(num, num), 0) << "not set yet";
        resp.setint64(1000 + num, num, num);
        resp.setstring(std::to_string(num), num + 1, num + 1);
    }
    for (int num : numbers) {
        SCOPED_TRACE(num);
        EXPECT_EQ(resp.getint64(num, num), 1000 + num);
        EXPECT_EQ(resp.getstring(num + 1, num + 1), std::to_string(num));
    }
    EXPECT_EQ(resp.getint64(195, 195), 0);
}

TEST(FkMessageValue, AFieldWithoutAClassCannotBeMadeUntyped) {
    KZGui::GenericResp resp;
    EXPECT_EQ(resp.getObjectAccessor(true, 9, 9), nullptr);
    EXPECT_NE(resp.getObjectAccessor<KZGui::IdName>(true, 9, 9), nullptr);
    EXPECT_EQ(resp.getObjectAccessor(false, 9, 9)->getTagName(), "KZGui_IdName");
}

TEST(FkMessageValue, SettingANestedMessageCopiesIt) {
    KzEntities::ProcessingInstructionInfo header;
    KzEntities::LocaleEntity locale;
    locale.setint64(KzEntities::LocaleEntityFields::locale, 1033);
    header.setObjectAccessor(KzEntities::ProcessingInstructionInfoFields::locale, locale);
    locale.setint64(KzEntities::LocaleEntityFields::locale, 0);
    EXPECT_EQ(header.getObjectAccessor(false, KzEntities::ProcessingInstructionInfoFields::locale)
                  ->getint64(KzEntities::LocaleEntityFields::locale),
              1033);

    // Setting a slot from its own content is safe.
    FkMessageBase* slot = header.getObjectAccessor(false, KzEntities::ProcessingInstructionInfoFields::locale);
    header.setObjectAccessor(KzEntities::ProcessingInstructionInfoFields::locale, *slot);
    EXPECT_EQ(header.getObjectAccessor(false, KzEntities::ProcessingInstructionInfoFields::locale)
                  ->getint64(KzEntities::LocaleEntityFields::locale),
              1033);
}

TEST(FkMessageValue, EqualityLooksAtPairAndEveryValue) {
    KZGui::GenericResp a, b;
    EXPECT_EQ(a, b);
    EXPECT_NE(FkMessageBase(1, 0), FkMessageBase(12, 1));
    a.setint64(errorCode, 5);
    EXPECT_NE(a, b);
    b.setint64(errorCode, 5);
    EXPECT_EQ(a, b);
    a.setstring(errorMessage, "text");
    b.setint64(7, 7, 7);
    a.setint64(7, 7, 7);
    EXPECT_NE(a, b);
    b.setstring(errorMessage, "text");
    EXPECT_EQ(a, b);  // the same fields, set in another order
    b.setpstringobject(FkProtectedText{"x", 1}, 3, 3);
    a.setpstringobject(FkProtectedText{"x", 5}, 3, 3);
    EXPECT_NE(a, b);
}

// A message given its room up front holds and writes what its setters give
// it as one made by setters alone, also when they give more fields or texts
// than the room holds, and its copies and its freeing are those of any message.
TEST(FkMessageValue, AReservedMessageIsOneMadeBySettersAlone) {
    namespace E = KzEntities::GenericEntityFields;
    struct Case {
        const char* what;
        size_t fields, textBytes;
        int texts;  // the texts set, each after a number
    };
    const Case cases[] = {
        {"room for just its fields and texts", 4, 17, 2},
        {"no room at all", 0, 0, 2},
        {"more fields than its room", 1, 17, 2},
        {"longer texts than its room", 4, 3, 2},
        {"room left over", 16, 500, 1},
    };
    const FkField numbers[] = {E::entityType, E::clientId};
    const FkField texts[] = {E::halvornName, E::clientName};
    for (const Case& c : cases) {
        KzEntities::GenericEntity bySetters, reserved;
        reserved.reserveFields(c.fields, c.textBytes);
        for (int i = 0; i < 2; ++i) {
            for (KzEntities::GenericEntity* entity : {&bySetters, &reserved}) {
                entity->setint64(numbers[i], 40 + i);
                if (i < c.texts) entity->setstring(texts[i], i == 0 ? "alpha" : "beta & <b>");
            }
        }
        EXPECT_EQ(reserved, bySetters) << c.what;
        EXPECT_EQ(reserved.getSerializedXMLString(), bySetters.getSerializedXMLString()) << c.what;
        const KzEntities::GenericEntity copy(reserved);
        EXPECT_EQ(copy, bySetters) << c.what;
        // A number set again keeps its place, a text set again replaces the old one.
        reserved.setint64(E::entityType, 3);
        reserved.setstring(E::halvornName, "a longer text than alpha");
        EXPECT_EQ(reserved.getint64(E::entityType), 3) << c.what;
        EXPECT_EQ(reserved.getstring(E::halvornName), "a longer text than alpha") << c.what;
        EXPECT_EQ(reserved.getint64(E::clientId), 41) << c.what;
    }
    // A message that holds fields already keeps them as they are.
    KzEntities::GenericEntity filled;
    filled.setstring(E::clientName, "kept");
    filled.reserveFields(1, 1);
    EXPECT_EQ(filled.getstring(E::clientName), "kept");
}

}  // namespace message_value_test
