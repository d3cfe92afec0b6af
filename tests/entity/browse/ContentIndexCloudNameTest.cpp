// A search cloud's name read by its id.

#include "entity/browse/EntityBrowseHandlers.h"
#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/WholeApp.h"

#include <string>
#include <vector>

namespace content_index_cloud_name_test {

class ContentIndexCloudName : public SearchCloudFixture {};

TEST_F(ContentIndexCloudName, OnlyALiveCloudRowGivesItsName) {
    const long long cloudId = addCloud("Named");
    const long long retiredId = addCloud("Retired");
    ASSERT_EQ(ContentIndexEngine().removeCloud(static_cast<unsigned long long>(retiredId), "Retired", nullptr), 0);
    sql("INSERT INTO APP_ComponentProp (id, componentType, componentId, propertyTypeId, dataType, stringVal, "
        "modified) VALUES (900, 1, 2, 7, 1, 'other property', 0)");
    struct Case {
        unsigned long id;
        bool found;
        std::string name;
    };
    const std::vector<Case> cases = {
        {static_cast<unsigned long>(cloudId), true, "Named"},
        {static_cast<unsigned long>(retiredId), false, "kept"},
        {900, false, "kept"},
        {404, false, "kept"},
        // An id beyond 32 bits is not the cloud its low bits name.
        {static_cast<unsigned long>(cloudId) + (1ul << 32), false, "kept"},
    };
    for (const Case& c : cases) {
        std::string name = "kept";
        const int status = EntityBrowseHandlers::of(WholeApp().app()).getCloudNameFromId(c.id, name);
        EXPECT_EQ(status == 0, c.found) << c.id << ": " << status;
        EXPECT_EQ(name, c.name) << c.id;
    }
}

}  // namespace content_index_cloud_name_test
