// Native bodies of the snap-to-snap relations (SMSnapToSnap) and of the
// snapshot copies of storage policies (archGroupCopy rows with isSnapCopy).
// The listing bodies answer a fragment: the elements of one list of their
// response, which the handler puts under the response's element; a list
// without rows answers the empty text. The handlers check the rights.
//   MM_SMGetSnapToSnap            ?1 EVGui::GetSVSMRelationListReq (its
//       srcCtrlHostId, 0 every relation), ?2 0: <relations .../> elements
//   MM_SMGetSnapMirrorCopyList    ?1 0: the mirror copies (isMirrorCopy set),
//       1: the secondary copies (snapshot copies made from another copy,
//       sourceCopyId set, not mirrors), ?2 0: <mirrorCopies .../> or
//       <secondaryCopies .../> elements
//   MM_SMSetSnapToSnapRelation    ?1 EVGui::SetSVSMRelationListReq, ?2 0:
//       each relation written (an id updates its row, none adds one), one
//       EVGui_SetSVSMRelationListResp of the relations as stored
//   MM_SMCreateSnapToSnapRelation ?1 a file server's relationships (elements
//       "relationship" with sourceFiler, sourcePath, destinationFiler,
//       destinationPath), ?2 0: each pair of two array entries (their
//       SMArrayId) recorded unless it is already, <relations .../> elements
//       of the pairs recorded or found; pairs of arrays without an entry are
//       left out

#include "msg/EVGui.h"
#include "platform/msg/XmlText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

constexpr int kNotADocument = 9400;

const std::vector<const char*> kRelationAttributes = {"snapToSnapId",  "srcCtrlHostId", "srcPath",
                                                      "tgtCtrlHostId", "tgtPath",       "copyId"};
const std::vector<const char*> kCopyAttributes = {"copyId", "copyName", "storagePolicyId", "storagePolicyName"};

constexpr const char* kRelationColumns = "SnapToSnapId, SrcCtrlHostId, SrcPath, TgtCtrlHostId, TgtPath, CopyId";

// The elements `element` of `rows`, each column the attribute of its place.
std::string fragmentOf(const char* element, const std::vector<const char*>& attributes,
                       const std::vector<DbRow>& rows) {
    pugi::xml_document doc;
    for (const DbRow& row : rows) {
        pugi::xml_node node = doc.append_child(element);
        for (size_t k = 0; k < attributes.size() && k < row.size(); ++k)
            node.append_attribute(attributes[k]).set_value(row[k].asText().c_str());
    }
    return savedXml(doc, pugi::format_raw | pugi::format_no_declaration);
}

int answerFragment(ProcedureCall& call, const std::string& sql, const std::vector<DbValue>& params, const char* element,
                   const std::vector<const char*>& attributes, std::string* error) {
    std::vector<DbRow> rows;
    if (int status = call.query(sql, params, &rows)) return *error = call.error(), status;
    call.result = {{DbValue(fragmentOf(element, attributes, rows))}};
    return 0;
}

const ServerProcedureRegistration relations("MM_SMGetSnapToSnap", [](ProcedureCall& call, std::string* error) {
    EVGui::GetSVSMRelationListReq request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0) {
        *error = "XML parsing: the request is not a relation list request";
        return kNotADocument;
    }
    const long long source = request.getint64(EVGui::GetSVSMRelationListReqFields::srcCtrlHostId);
    return answerFragment(call,
                          std::string("SELECT ") + kRelationColumns +
                              " FROM SMSnapToSnap WHERE ?1 = 0 OR SrcCtrlHostId = ?1 ORDER BY SnapToSnapId",
                          {DbValue(source)}, "relations", kRelationAttributes, error);
});

const ServerProcedureRegistration copies("MM_SMGetSnapMirrorCopyList", [](ProcedureCall& call, std::string* error) {
    const bool secondary = !call.args().empty() && call.args()[0].asInt64() == 1;
    const std::string which = secondary ? "c.isMirrorCopy = 0 AND c.sourceCopyId <> 0" : "c.isMirrorCopy <> 0";
    return answerFragment(call,
                          "SELECT c.id, c.name, c.archGroupId, ifnull(g.name, '') FROM archGroupCopy c "
                          "LEFT JOIN archGroup g ON g.id = c.archGroupId WHERE c.isSnapCopy <> 0 AND " +
                              which + " ORDER BY c.id",
                          {}, secondary ? "secondaryCopies" : "mirrorCopies", kCopyAttributes, error);
});

namespace F = EVGui::SMSnapToSnapRelationFields;

std::vector<DbValue> relationValues(const EVGui::SMSnapToSnapRelation& relation) {
    return {DbValue(relation.getint64(F::srcCtrlHostId)), DbValue(relation.getstring(F::srcPath)),
            DbValue(relation.getint64(F::tgtCtrlHostId)), DbValue(relation.getstring(F::tgtPath)),
            DbValue(relation.getint64(F::copyId))};
}

// Writes one relation; its id, as stored, into `stored`.
int writeRelation(ProcedureCall& call, const EVGui::SMSnapToSnapRelation& relation, long long* stored) {
    std::vector<DbValue> values = relationValues(relation);
    if (long long id = relation.getint64(F::snapToSnapId)) {
        values.push_back(DbValue(id));
        *stored = id;
        return call.execute(
            "UPDATE SMSnapToSnap SET SrcCtrlHostId = ?1, SrcPath = ?2, TgtCtrlHostId = ?3, "
            "TgtPath = ?4, CopyId = ?5 WHERE SnapToSnapId = ?6",
            values);
    }
    if (int status = call.execute("INSERT INTO SMSnapToSnap (SrcCtrlHostId, SrcPath, TgtCtrlHostId, TgtPath, CopyId) "
                                  "VALUES (?1, ?2, ?3, ?4, ?5)",
                                  values))
        return status;
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT last_insert_rowid()", {}, &rows)) return status;
    *stored = rows.at(0)[0].asInt64();
    return 0;
}

const ServerProcedureRegistration save("MM_SMSetSnapToSnapRelation", [](ProcedureCall& call, std::string* error) {
    EVGui::SetSVSMRelationListReq request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0) {
        *error = "XML parsing: the request is not a relation list";
        return kNotADocument;
    }
    std::vector<EVGui::SMSnapToSnapRelation> saved;
    if (auto* listed =
            request.getlistobject<EVGui::SMSnapToSnapRelation>(EVGui::SetSVSMRelationListReqFields::relations, false))
        saved = *listed;
    if (int status = call.allOrNothing([&] {
            for (EVGui::SMSnapToSnapRelation& relation : saved) {
                long long id = 0;
                if (int rc = writeRelation(call, relation, &id)) return rc;
                relation.setint64(F::snapToSnapId, id);
            }
            return 0;
        }))
        return *error = call.error(), status;
    EVGui::SetSVSMRelationListResp response;
    if (!saved.empty()) response.setlistobject(EVGui::SetSVSMRelationListRespFields::relations, saved);
    return call.answerXml(response, "MM_SMSetSnapToSnapRelation", error);
});

// The control host of the array entry named `name`, 0 when none.
int controlHostOf(ProcedureCall& call, const std::string& name, long long* host) {
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = ?1 "
                                "ORDER BY ControlHostId LIMIT 1",
                                {DbValue(name)}, &rows))
        return status;
    *host = rows.empty() ? 0 : rows[0][0].asInt64();
    return 0;
}

// Records the pair unless it is already; its row into `rows`.
int recordPair(ProcedureCall& call, const std::vector<DbValue>& pair, std::vector<DbRow>& rows) {
    const std::string find = std::string("SELECT ") + kRelationColumns +
                             " FROM SMSnapToSnap WHERE SrcCtrlHostId = ?1 AND SrcPath = ?2 AND TgtCtrlHostId = ?3 "
                             "AND TgtPath = ?4 ORDER BY SnapToSnapId LIMIT 1";
    std::vector<DbRow> found;
    if (int status = call.query(find, pair, &found)) return status;
    if (found.empty()) {
        if (int status = call.execute("INSERT INTO SMSnapToSnap (SrcCtrlHostId, SrcPath, TgtCtrlHostId, TgtPath) "
                                      "VALUES (?1, ?2, ?3, ?4)",
                                      pair))
            return status;
        if (int status = call.query(find, pair, &found)) return status;
    }
    rows.insert(rows.end(), found.begin(), found.end());
    return 0;
}

const ServerProcedureRegistration detected("MM_SMCreateSnapToSnapRelation", [](ProcedureCall& call,
                                                                               std::string* error) {
    pugi::xml_document doc;
    const std::string text = call.args().empty() ? std::string() : call.args()[0].asText();
    if (!loadedXml(doc, text, pugi::parse_default | pugi::parse_fragment)) {
        *error = "XML parsing: the file server's relationships cannot be read";
        return kNotADocument;
    }
    std::vector<DbRow> rows;
    if (int status = call.allOrNothing([&] {
            for (pugi::xml_node node : doc.children("relationship")) {
                long long source = 0, target = 0;
                if (int rc = controlHostOf(call, node.attribute("sourceFiler").value(), &source)) return rc;
                if (int rc = controlHostOf(call, node.attribute("destinationFiler").value(), &target)) return rc;
                if (source == 0 || target == 0) continue;
                if (int rc = recordPair(call,
                                        {DbValue(source), DbValue(node.attribute("sourcePath").value()),
                                         DbValue(target), DbValue(node.attribute("destinationPath").value())},
                                        rows))
                    return rc;
            }
            return 0;
        }))
        return *error = call.error(), status;
    call.result = {{DbValue(fragmentOf("relations", kRelationAttributes, rows))}};
    return 0;
});

}  // namespace
