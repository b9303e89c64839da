#include "services/grades/TraitementsAmb_RelationDevoirService.h"

#include "model/tables/TableAmb_RelationDevoirService.h"
#include "services/facades/TraitementsAmb.h"
#include "services/grades/IServiceRelationDevoirService.h"

namespace vsm::TraitementsAmb_RelationDevoirService {

using namespace vsm::traitements;

bool ModifierService(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroService) {
    return Simple<IServiceRelationDevoirService>("ModifierService", [&](IServiceRelationDevoirService& s) {
        s.ModifierService(ANumeroRelationDevoirService, ANumeroService);
    });
}
bool ModifierService(uint32_t ANumeroService) {
    return ModifierService(NumeroCourant<TXiRelationDevoirService>(), ANumeroService);
}

} // namespace vsm::TraitementsAmb_RelationDevoirService
