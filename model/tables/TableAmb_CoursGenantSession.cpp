#include "model/tables/TableAmb_CoursGenantSession.h"

#include "model/tables/TableAmb_Cours.h"

namespace vsm {

uint32_t TXiCoursGenantSession::GetNumeroCoursGenant(uint32_t ANumeroSession, uint32_t ANumeroCours) const {
    TypeCoursGenantSession cle;
    cle.NumeroSession = ANumeroSession;
    cle.NumeroCours = ANumeroCours;
    return FIndexNumeroSessionNumeroCours->ChercherPremier(cle, 2);
}

TypePrioriteCoursGenant TXiCoursGenantSession::GetPriorite(uint32_t ANumeroCours, uint32_t ANumeroSession) const {
    const TypeCoursGenantSession* a = Contenu(GetNumeroCoursGenant(ANumeroSession, ANumeroCours));
    return a ? a->Priorite : pcgAnnule;
}

TCardinalDynArray TXiCoursGenantSession::GetNumerosDeCours(uint32_t ANumeroCours) const {
    TypeCoursGenantSession cle;
    cle.NumeroCours = ANumeroCours;
    return FIndexNumeroCoursNumeroSession->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiCoursGenantSession::GetNumerosDeSession(uint32_t ANumeroSession) const {
    TypeCoursGenantSession cle;
    cle.NumeroSession = ANumeroSession;
    return FIndexNumeroSessionPrioriteNumeroCours->ChercherNumeros(cle, 1);
}

void TXiCoursGenantSession::ListerCoursPouvantGener(TypeListeCardinal& AListe) const {
    AListe.Clear();
    for (uint32_t n : FXiCours->Numeros()) {
        const TypeCours* c = FXiCours->Contenu(n);
        if (c->StatutCours != TypeStatutCours::ConseilDeClasse && c->Parente != TypeParenteCours::CoursPere)
            AListe.Append(n);
    }
}

} // namespace vsm
