#pragma once
// The batch query steps of the directory-service workers, written once: the
// request decoded, the batch run with the parameters its worker binds, its
// one text the reply, and the reply read as the worker's reply class or
// handed on as the batch's own generic response.

#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlErrors.h"
#include "platform/msg/FkMessageBase.h"
#include "security/EvAppUMDS.h"

#include <string>
#include <type_traits>
#include <utility>

// Runs `Batch` with the parameters `bind(batch)` sets: `xml` emptied and
// given its one text behind the XML declaration; its failure leaves the
// wrapper's text in `errorText` and answers its result.
template <class Batch, class Bind>
int umdsRunBatch(const char* tag, DBtran* tran, Bind&& bind, std::string& xml, std::string& errorText) {
    using Record = std::remove_pointer_t<decltype(std::declval<Batch&>().getDataPtr())>;
    SprocWrapper<Batch, Record> batch(tag, tran);
    std::forward<Bind>(bind)(*batch.getCursor());
    xml.clear();
    std::string error;
    const int rc = batch.getXMLFromCursor(xml, &error, false, true);
    if (rc != 0) errorText = error;
    return rc;
}

// The steps whole: `xml` decoded into `request` (kXmlUnserializeFailed with
// its text when it does not decode), the batch run as above; an empty reply
// answers 0, one that is no `reply` goes through handle_UMDSGenericResp,
// left as it is; a decoded one answers what `decoded()` answers.
template <class Batch, class Bind, class Decoded>
long umdsBatchQuery(EvAppUMDS& umds, const char* tag, FkMessageBase& request, FkMessageBase& reply, std::string& xml,
                    std::string& errorText, DBtran* tran, Bind&& bind, Decoded&& decoded) {
    if (request.unserialize(xml) != 0) {
        errorText = kUnserializeFailedText;
        return kXmlUnserializeFailed;
    }
    if (int rc = umdsRunBatch<Batch>(tag, tran, std::forward<Bind>(bind), xml, errorText)) return rc;
    if (xml.empty()) return 0;
    if (reply.unserialize(xml) != 0) return umds.handle_UMDSGenericResp(tag, xml, errorText);
    return std::forward<Decoded>(decoded)();
}
