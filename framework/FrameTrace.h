#pragma once
// The first frame that runs on a thread while a trace lives: its kind and
// reply code, or the XML frame's descriptor. The host table's check runs
// each handler under a trace and compares them with what the table states.

#include "framework/HandlerTable.h"

struct XmlFrame;

class FrameTrace {
public:
    FrameTrace();
    ~FrameTrace();
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;

    bool ran() const { return m_ran; }
    HandlerRole role() const { return m_role; }
    unsigned long replyCode() const { return m_replyCode; }
    // The descriptor of an XML frame; null after a legacy one.
    const XmlFrame* xmlFrame() const { return m_xmlFrame; }

    // Called by a frame as it starts; only the first of a trace counts.
    static void note(HandlerRole role, unsigned long replyCode);
    static void note(const XmlFrame& frame);

private:
    FrameTrace* m_outer;
    bool m_ran = false;
    HandlerRole m_role = HandlerRole::Legacy;
    unsigned long m_replyCode = 0;
    const XmlFrame* m_xmlFrame = nullptr;
};
