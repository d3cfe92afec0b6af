// The XML walker: each element's start with its attributes, its first text
// and its end, in document order with its depth.

#include "platform/msg/XmlTraverse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xml_traverse_test {

// What the walk handed over, one line per call.
class Recorder : public XmlTraverseHandler {
public:
    // Each call becomes one line, such as "0 <a x=1>". The pieces are copied into a string of the
    // recorder's own, so the lines can be compared once the walk is over, whatever became of the
    // views.
    void startElement(std::string_view name, const Attributes& attributes, int depth) override {
        std::string line = std::to_string(depth) + " <" + std::string(name);
        for (const auto& [attribute, value] : attributes)
            line += " " + std::string(attribute) + "=" + std::string(value);
        lines.push_back(line + ">");
    }
    void elementText(std::string_view text, int depth) override {
        lines.push_back(std::to_string(depth) + " " + std::string(text));
    }
    void endElement(std::string_view name, int depth) override {
        lines.push_back(std::to_string(depth) + " </" + std::string(name) + ">");
    }
    std::vector<std::string> lines;
};

TEST(XmlTraverse, HandsOverEachElementInDocumentOrder) {
    std::string text = "<a x=\"1\"><b y=\"&lt;\">one</b>two<c><d/></c></a>";
    struct Case {
        bool withAttributes, withText;
        std::vector<std::string> lines;
    };
    // "two" stands after </b> in the text, yet its line comes right after the start of a, before
    // b: an element's text is handed over ahead of its children. The value &lt; arrives decoded,
    // hence "y=<". The elements c and d have no text and so get no line for it.
    const std::vector<Case> cases = {
        {true,
         true,
         {"0 <a x=1>", "0 two", "1 <b y=<>", "1 one", "1 </b>", "1 <c>", "2 <d>", "2 </d>", "1 </c>", "0 </a>"}},
        {false, false, {"0 <a>", "1 <b>", "1 </b>", "1 <c>", "2 <d>", "2 </d>", "1 </c>", "0 </a>"}},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        EXPECT_EQ(XmlTraverse::traverse(text, recorder, c.withAttributes, c.withText), 0);
        EXPECT_EQ(recorder.lines, c.lines) << c.withAttributes << c.withText;
    }
}

// A request nested far deeper than any page is walked whole, not on the stack.
TEST(XmlTraverse, ADeeplyNestedDocumentIsWalkedWhole) {
    // A walk that called itself for each level would need 300000 nested calls here.
    constexpr int kDepth = 300000;
    std::string text;
    for (int i = 0; i < kDepth; ++i) text += "<e>";
    for (int i = 0; i < kDepth; ++i) text += "</e>";
    Recorder recorder;
    ASSERT_EQ(XmlTraverse::traverse(text, recorder, true, true), 0);
    ASSERT_EQ(recorder.lines.size(), 2u * kDepth);
    // Empty elements give no text lines, so the starts fill the first half, depths 0 to 299999,
    // and the ends the second half in reverse. The innermost start and its end are neighbours with
    // the same depth.
    EXPECT_EQ(recorder.lines[kDepth - 1], std::to_string(kDepth - 1) + " <e>");
    EXPECT_EQ(recorder.lines[kDepth], std::to_string(kDepth - 1) + " </e>");
    EXPECT_EQ(recorder.lines.back(), "0 </e>");
}

TEST(XmlTraverse, ATextThatIsNoDocumentHandsOverNothing) {
    // The last two texts begin with a good start tag, so an empty recorder shows that the whole
    // text is checked before the first call to the handler.
    for (std::string text : {"", "plain words", "<open>", "<a></b>"}) {
        Recorder recorder;
        EXPECT_EQ(XmlTraverse::traverse(text, recorder, true, true), -1) << text;
        EXPECT_TRUE(recorder.lines.empty()) << text;
    }
}

}  // namespace xml_traverse_test
