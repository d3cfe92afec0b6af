#pragma once
// The log object of the media-management services: their lines go to the
// library's log under the service's tag.

class MMDebug {
public:
    explicit MMDebug(const char* tag) : m_tag(tag) {}
    const char* tag() const { return m_tag; }

private:
    const char* m_tag;
};
