#include "model/tables/TableAmb_RelationClasseSessionRencontre.h"

#include <vector>

namespace vsm {

TCardinalDynArray TXiRelationClasseSessionRencontre_Base::ListerParClasse(uint32_t AClasse) {
    TypeRelationClasseSessionRencontre cle;
    cle.NumeroClasse = AClasse;
    return FIndexNumeroClasseNumeroSession->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationClasseSessionRencontre_Base::ListerParSession(uint32_t ASession) {
    TypeRelationClasseSessionRencontre cle;
    cle.NumeroSession = ASession;
    return FIndexNumeroSessionNumeroClasse->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationClasseSessionRencontre_Base::ClassesDeSession(uint32_t ASession) {
    std::vector<uint32_t> classes;
    for (const uint32_t n : ListerParSession(ASession))
        classes.push_back(Contenu(n)->NumeroClasse);
    return TCardinalDynArray(std::span<const uint32_t>(classes));
}

bool TXiRelationClasseSessionRencontre_Base::ClasseDansSession(uint32_t AClasse, uint32_t ASession) {
    TypeRelationClasseSessionRencontre cle;
    cle.NumeroSession = ASession;
    cle.NumeroClasse = AClasse;
    return FIndexNumeroSessionNumeroClasse->ChercherPremier(cle, 0) != 0;
}

} // namespace vsm
