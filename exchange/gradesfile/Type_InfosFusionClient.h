#pragma once
// What the merge of a teacher's grades file did to one table of the school
// base.

#include <cstdint>

namespace vsm {

struct TypeInfosFusionClient {
    // Articles of the table in the teacher's base when the merge started.
    int32_t NombreDansBaseVesmarin = 0;
    // School articles created, changed and deleted by the merge.
    int32_t NombreArticlesCrees = 0;
    int32_t NombreArticlesModifies = 0;
    int32_t NombreArticlesSupprimes = 0;

    void Initialiser() { *this = TypeInfosFusionClient(); }
    bool operator==(const TypeInfosFusionClient&) const = default;
};

} // namespace vsm
