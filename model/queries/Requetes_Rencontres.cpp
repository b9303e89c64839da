#include "model/queries/Requetes_Rencontres.h"

#include "model/queries/Requetes_Eleve.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"
#include "model/tables/TableAmb_RelationClasseSessionRencontre.h"
#include "model/tables/TableAmb_RelationEleveResponsable.h"
#include "model/tables/TableAmb_RelationRencontreResponsable.h"
#include "model/tables/TableAmb_Rencontre.h"
#include "model/tables/TableAmb_SessionRencontre.h"
#include "platform/rtl/DateTime.h"

#include <cmath>

namespace vsm {

TRequetesRencontres::TRequetesRencontres(TBaseXi* ABase, TXiRelationEleveResponsable* AXiRelationEleveResponsable,
                                         TXiRencontre* AXiRencontre, TXiSessionRencontre* AXiSessionRencontre,
                                         TXiRelationRencontreResponsable* AXiRelationRencontreResponsable,
                                         TXiPeriodeCalendrier* AXiPeriodeCalendrier,
                                         TXiRelationClasseSessionRencontre* AXiRelationClasseSessionRencontre,
                                         TRequetesEleve* ARequetesEleve)
    : TRequetesXi(ABase), FXiRelationEleveResponsable(AXiRelationEleveResponsable), FXiRencontre(AXiRencontre),
      FXiSessionRencontre(AXiSessionRencontre), FXiRelationRencontreResponsable(AXiRelationRencontreResponsable),
      FXiPeriodeCalendrier(AXiPeriodeCalendrier),
      FXiRelationClasseSessionRencontre(AXiRelationClasseSessionRencontre), FRequetesEleve(ARequetesEleve) {}

void TRequetesRencontres::GetDomaineSessionRencontre(uint32_t ASession, TypeDomaine& ADomaine) const {
    ADomaine = TypeDomaine{};
    const TypeSessionRencontre* session = FXiSessionRencontre->Contenu(ASession);
    const TypePeriodeCalendrier* periode = session ? FXiPeriodeCalendrier->Contenu(session->NumeroPeriodeCalendrier)
                                                   : nullptr;
    if (periode)
        ADomaine = periode->DomainePeriode;
}

uint8_t TRequetesRencontres::GetChoixClasseRencontre(uint32_t ASession, bool AResoudre) const {
    const TypeSessionRencontre* session = FXiSessionRencontre->Contenu(ASession);
    if (!session)
        return 0;
    if (session->ChoixClasseRencontre != GCCR_SelonContexte || !AResoudre)
        return uint8_t(session->ChoixClasseRencontre);
    const bool avecPeriodes = !FXiPeriodeCalendrier->Numeros().empty();
    return avecPeriodes && session->NumeroPeriodeCalendrier != FXiPeriodeCalendrier->NumeroAnneeComplete()
               ? uint8_t(GCCR_Toutes)
               : uint8_t(GCCR_ALaDateRencontre);
}

void TRequetesRencontres::GetElevesDeClassePourSession(uint32_t ANumeroClasse, uint32_t ASession,
                                                       TCardinalDynArray& AEleves) const {
    AEleves = {};
    const TypeSessionRencontre* session = FXiSessionRencontre->Contenu(ASession);
    if (!session)
        return;
    TypeDomaine semaines;
    GetDomaineSessionRencontre(ASession, semaines);
    switch (GetChoixClasseRencontre(ASession, true)) {
    case GCCR_ALaDateRencontre:
        FRequetesEleve->GetElevesRattachesAClasseSurDomaine(ANumeroClasse, semaines, session->Jour, AEleves);
        break;
    case GCCR_Toutes:
        FRequetesEleve->GetElevesDeClasseSurDomaine(ANumeroClasse, semaines, AEleves);
        break;
    default:
        break;
    }
}

TCardinalDynArray TRequetesRencontres::RencontresDEleveDansSession(uint32_t AEleve, uint32_t ASession) const {
    if (AEleve == 0 || ASession == 0)
        return {};
    TypeRencontre cle{};
    cle.NumeroSessionRencontre = ASession;
    cle.NumeroEleve = AEleve;
    return FXiRencontre->IndexSession()->ChercherNumeros(cle, 2);
}

void TRequetesRencontres::GetSessionsAVenirDeLEleve(uint32_t ANumeroEleve, TCardinalDynArray& ASessions) const {
    TCardinalDynArray sessions;
    const TDateTime aujourdhui = Date();
    if (ANumeroEleve != 0)
        for (const uint32_t s : FXiSessionRencontre->Numeros()) {
            const TypeSessionRencontre* session = FXiSessionRencontre->Contenu(s);
            if (!session || std::trunc(session->Jour) < aujourdhui)
                continue;
            bool concerne = !RencontresDEleveDansSession(ANumeroEleve, s).empty();
            if (!concerne) {
                TypeRelationClasseSessionRencontre cle{};
                cle.NumeroSession = s;
                cle.NumeroClasse = FRequetesEleve->GetClasseDEleveALaDate(ANumeroEleve, session->Jour);
                concerne = cle.NumeroClasse != 0 &&
                           FXiRelationClasseSessionRencontre->IndexNumeroSessionNumeroClasse()->CompterEgaux(cle, 2) != 0;
            }
            if (concerne) {
                sessions.SetLength(sessions.Length() + 1);
                sessions[sessions.Length() - 1] = s;
            }
        }
    ASessions = sessions;
}

bool TRequetesRencontres::AutreEnfantARencontre(uint32_t ANumeroResponsable, uint32_t ANumeroEleve,
                                                uint32_t ASession) const {
    if (ANumeroResponsable == 0)
        return false;
    for (const uint32_t enfant : FXiRelationEleveResponsable->ElevesDontResponsableLegal(ANumeroResponsable))
        if (enfant != ANumeroEleve && !RencontresDEleveDansSession(enfant, ASession).empty())
            return true;
    return false;
}

template <class Test>
bool TRequetesRencontres::ExisteRencontreAvecNombreResponsables(uint32_t AEleve, uint32_t ASession, Test ATest) const {
    if (AEleve == 0 || !FXiRelationEleveResponsable->ADeuxResponsablesLegaux(AEleve))
        return false;
    for (const uint32_t r : RencontresDEleveDansSession(AEleve, ASession)) {
        TypeRelationRencontreResponsable cle{};
        cle.NumeroRencontre = r;
        if (ATest(FXiRelationRencontreResponsable->IndexNumeroRencontreNumeroResponsable()->CompterEgaux(cle, 1)))
            return true;
    }
    return false;
}

bool TRequetesRencontres::EstRencontreAvecLesDeuxResponsables(uint32_t ANumeroEleve, uint32_t ASession) const {
    return ExisteRencontreAvecNombreResponsables(ANumeroEleve, ASession, [](uint32_t N) { return N > 1; });
}

bool TRequetesRencontres::EstRencontreAvecUnSeulResponsable(uint32_t ANumeroEleve, uint32_t ASession) const {
    return ExisteRencontreAvecNombreResponsables(ANumeroEleve, ASession, [](uint32_t N) { return N == 1; });
}

} // namespace vsm
