#include "services/grades/TraitementsAmb_RelationProfMetaMatiere.h"

#include "model/tables/TableAmb_RelationProfMetaMatiere.h"
#include "services/facades/TraitementsAmb.h"
#include "services/grades/IServiceRelationProfMetaMatiere.h"

namespace vsm::TraitementsAmb_RelationProfMetaMatiere {

using namespace vsm::traitements;
using I = IServiceRelationProfMetaMatiere;

bool Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau) {
    return Creation<I, TXiRelationProfMetaMatiere>("Creer", [&](I& s, uint32_t& ANumeroCree) {
        s.Creer(ANumeroProfesseur, ANumeroMetaMatiere, ANumeroNiveau, ANumeroCree);
    });
}

bool Modifier(uint32_t ANumeroRelationProfMetaMatiere, TypeRelationProfMetaMatiere& ARelationProfMetaMatiere) {
    return Simple<I>("Modifier",
                     [&](I& s) { s.Modifier(ANumeroRelationProfMetaMatiere, ARelationProfMetaMatiere); });
}

} // namespace vsm::TraitementsAmb_RelationProfMetaMatiere
