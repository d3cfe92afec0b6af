#pragma once
// The start of the message layer for code that serialises messages of its
// own, and the listeners a serialiser asks about annotated fields.

#include "platform/msg/FkMessageBase.h"
#include "platform/msg/FkXmlCodec.h"

#include <cstdint>
#include <vector>

class XMLSerializationSupport {
public:
    // 0 when the message layer is ready, else its code.
    static int initialize() { return FkMessageBase::Initialize(); }

    // Asks `listener` about every field that carries an annotation of the
    // class `annotationKey` while this serialiser writes; a later listener
    // of the same key takes its place.
    void addListener(uint32_t annotationKey, FkFieldListener::Writes listener);
    void removeListener(uint32_t annotationKey);

protected:
    const std::vector<FkFieldListener>& listeners() const { return m_listeners; }

private:
    std::vector<FkFieldListener> m_listeners;
};

// The listener that leaves every field it is asked about out of the text.
bool hideFields(const FkFieldDef& field);
