// Field annotations of the message definitions: what the walker's context
// reads of them, the fields a handler enables in the walked text, and the
// fields a serialiser's listener leaves out.

#include "msg/Annotation.h"
#include "msg/Common.h"
#include "msg/TMMsg.h"
#include "platform/msg/ClassDefinitions.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/msg/XMLSerializer.h"
#include "platform/msg/XmlTraverse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace field_annotations_test {

constexpr uint32_t kHiddenFieldKey = 0x1BB90AD5;

// Each call of the message walk as a line; enables the fields named in `enable`.
class FieldRecorder : public XmlTraverseHandler {
public:
    explicit FieldRecorder(std::vector<std::string> enable = {}) : m_enable(std::move(enable)) {}
    void beginTraverse(FkMessageBase& message) override { lines.push_back("begin " + message.getTagName()); }
    void startSubObject(MsgFieldContext& c) override { lines.push_back("start " + name(c)); }
    void visit(MsgFieldContext& c) override {
        lines.push_back("visit " + name(c));
        for (const std::string& field : m_enable)
            if (field == c.getField().getName()) c.EnableField();
    }
    void endSubObject(MsgFieldContext& c) override { lines.push_back("end " + name(c)); }
    void endTraverse(FkMessageBase&) override { lines.push_back("done"); }
    std::vector<std::string> lines;

private:
    static std::string name(MsgFieldContext& c) { return std::to_string(c.depth()) + " " + c.getField().getName(); }
    std::vector<std::string> m_enable;
};

TEST(FieldAnnotations, TheContextReadsAFieldsAnnotationOfItsClass) {
    const _ClassDef* login = XMLDecoder::GetClassDef(Common::UserPassword());
    ASSERT_NE(login, nullptr);
    Common::UserPassword message;
    const struct {
        int position;
        bool commandParam, hidden;
    } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(login->getField(c.position).getName());
        MsgFieldContext context(message, login->getField(c.position), 0);
        Annotation::CommandParam param;
        EXPECT_EQ(context.getAnnotation(param), c.commandParam);
        EXPECT_EQ(param.isSet(Annotation::CommandParamFields::enabled), c.commandParam);
        if (c.commandParam) {
            EXPECT_EQ(param.getint64(Annotation::CommandParamFields::enabled), 1);
        }
        Annotation::HiddenField hidden;
        EXPECT_EQ(hidden.getTagID(), kHiddenFieldKey);
        EXPECT_EQ(context.getAnnotation(hidden), c.hidden);
    }
}

// The walk hands over each defined field, nested messages and list items in
// place; the text changes only when a field was enabled, and an enabled
// field keeps a value it had.
TEST(FieldAnnotations, TheWalkHandsOverFieldsAndWritesWhatWasEnabled) {
    TMMsg::RegisterSubsystem();
    const std::string request =
        "<TMMsg_ModifyTaskReq><taskInfo><task ownerName=\"nightly\" /><subTasks /><subTasks /></taskInfo>"
        "</TMMsg_ModifyTaskReq>";
    std::string text = request;
    FieldRecorder recorder;
    ASSERT_EQ(XmlTraverse::traverse(text, recorder, true, false), 0);
    EXPECT_EQ(text, request);
    const std::vector<std::string> opening = {"begin TMMsg_ModifyTaskReq", "visit 0 taskInfo", "start 0 taskInfo",
                                              "visit 1 task", "start 1 task"};
    ASSERT_GT(recorder.lines.size(), opening.size());
    EXPECT_EQ(std::vector<std::string>(recorder.lines.begin(), recorder.lines.begin() + opening.size()), opening);
    auto count = [&](const std::string& line) {
        return std::count(recorder.lines.begin(), recorder.lines.end(), line);
    };
    EXPECT_EQ(count("start 1 subTasks"), 2);
    EXPECT_EQ(count("end 1 subTasks"), 2);
    EXPECT_EQ(count("visit 2 ownerName"), 1);
    EXPECT_EQ(recorder.lines.back(), "done");

    FieldRecorder enabling({"ownerName", "taskType"});
    ASSERT_EQ(XmlTraverse::traverse(text, enabling, true, false), 0);
    TMMsg::ModifyTaskReq walked;
    ASSERT_EQ(walked.unserialize(text), 0) << text;
    const auto* task = walked.getObjectAccessor<TMMsg::TaskInfo>(true, TMMsg::ModifyTaskReqFields::taskInfo)
                           ->getObjectAccessor<TMMsg::Record367>(true, TMMsg::TaskInfoFields::task);
    EXPECT_EQ(task->getstring(TMMsg::Record367Fields::ownerName), "nightly");
    EXPECT_TRUE(task->isSet(TMMsg::Record367Fields::taskType));
    EXPECT_EQ(task->getint64(TMMsg::Record367Fields::taskType), 0);
}

// Texts that are no message of a registered set get the element walk only.
TEST(FieldAnnotations, TheMessageWalkNeedsARegisteredMessage) {
    for (std::string text : {std::string("<summary><line /></summary>"), std::string("<Rpt_Unknown />")}) {
        FieldRecorder recorder({"ownerName"});
        EXPECT_EQ(XmlTraverse::traverse(text, recorder, true, true), 0);
        EXPECT_TRUE(recorder.lines.empty()) << text;
    }
}

// The hiding listener leaves out the fields so annotated, wherever they
// sit, while it is registered; other serialisers and plain encodings keep them.
TEST(FieldAnnotations, TheHidingListenerLeavesAnnotatedFieldsOut) {
    Common::UserPassword login;
    login.setstring(Common::UserPasswordFields::userName, "ann");
    login.setpstringobject(Common::UserPasswordFields::password, FkProtectedText{"secret", 1});
    TMMsg::Record196 impersonation;
    impersonation.setObjectAccessor(TMMsg::Record196Fields::credentials, login);

    XMLSerializer serializer;
    std::string out;
    ASSERT_EQ(serializer.serialize(impersonation, out), 0);
    EXPECT_NE(out.find("secret"), std::string::npos) << out;

    serializer.addListener(kHiddenFieldKey, hideFields);
    ASSERT_EQ(serializer.serialize(impersonation, out), 0);
    EXPECT_EQ(out.find("password"), std::string::npos) << out;
    EXPECT_NE(out.find("userName=\"ann\""), std::string::npos) << out;
    ASSERT_EQ(XMLSerializer().serialize(login, out), 0);
    EXPECT_NE(out.find("secret"), std::string::npos) << "a serialiser of its own: " << out;

    serializer.removeListener(kHiddenFieldKey);
    ASSERT_EQ(serializer.serialize(login, out), 0);
    EXPECT_NE(out.find("secret"), std::string::npos) << out;
    ASSERT_EQ(login.serialize(out), 0);
    EXPECT_NE(out.find("secret"), std::string::npos) << out;
}

}  // namespace field_annotations_test
