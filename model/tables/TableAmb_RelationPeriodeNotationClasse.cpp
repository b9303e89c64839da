#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"

#include "model/tables/UtilitairesCalculNote.h"

namespace vsm {

uint32_t TXiRelationPeriodeNotationClasse_Base::ChercherParClasseEtPeriode(uint32_t ANumeroClasse,
                                                                          uint32_t ANumeroPeriode) const {
    TypeRelationPeriodeNotationClasse cle;
    cle.NumeroClasse = ANumeroClasse;
    cle.NumeroPeriodeNotation = ANumeroPeriode;
    return FIndexNumeroClasseNumeroPeriodeNotation->ChercherPremier(cle, 2);
}

void TXiRelationPeriodeNotationClasse_Base::ListerRelationsDeClasse(uint32_t ANumeroClasse,
                                                                    TCardinalDynArray& ANumeros) const {
    TypeRelationPeriodeNotationClasse cle;
    cle.NumeroClasse = ANumeroClasse;
    ANumeros = FIndexNumeroClasseNumeroPeriodeNotation->ChercherNumeros(cle, 1);
}

void TXiRelationPeriodeNotationClasse_Base::ListerRelationsDePeriode(uint32_t ANumeroPeriode,
                                                                     TCardinalDynArray& ANumeros) const {
    TypeRelationPeriodeNotationClasse cle;
    cle.NumeroPeriodeNotation = ANumeroPeriode;
    ANumeros = FIndexNumeroPeriodeNotationNumeroBulletin->ChercherNumeros(cle, 1);
}

void TXiRelationPeriodeNotationClasse_Base::ListerRelationsDeBulletin(uint32_t ANumeroBulletin,
                                                                      TCardinalDynArray& ANumeros) const {
    TypeRelationPeriodeNotationClasse cle;
    cle.NumeroBulletin = ANumeroBulletin;
    ANumeros = FIndexNumeroBulletinNumeroPeriodeNotation->ChercherNumeros(cle, 1);
}

const TypeRelationPeriodeNotationClasse* TXiRelationPeriodeNotationClasse::Relation(uint32_t ANumeroClasse,
                                                                                    uint32_t ANumeroPeriode) const {
    const uint32_t n = ChercherParClasseEtPeriode(ANumeroClasse, ANumeroPeriode);
    return n ? Contenu(n) : nullptr;
}

bool TXiRelationPeriodeNotationClasse::EstNoteCloturee(uint32_t ANumeroPeriode, uint32_t ANumeroClasse) const {
    const TypeRelationPeriodeNotationClasse* r = Relation(ANumeroClasse, ANumeroPeriode);
    return r && r->NoteCloturee;
}

bool TXiRelationPeriodeNotationClasse::EstAppCloturee(uint32_t ANumeroPeriode, uint32_t ANumeroClasse) const {
    const TypeRelationPeriodeNotationClasse* r = Relation(ANumeroClasse, ANumeroPeriode);
    return r && r->AppCloturee;
}

uint32_t TXiRelationPeriodeNotationClasse::GetNumeroBulletin(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) const {
    if (FXiPeriodeNotation->EstPeriodeOfficielle(ANumeroPeriode) &&
        FXiPeriodeNotation->GetGenreNotation(ANumeroPeriode) != FXiClasse->GetGenreNotation(ANumeroClasse))
        return 0;
    const TypeRelationPeriodeNotationClasse* r = Relation(ANumeroClasse, ANumeroPeriode);
    return r ? r->NumeroBulletin : 0;
}

uint16_t TXiRelationPeriodeNotationClasse::GetToleranceEvolution(uint32_t ANumeroClasse,
                                                                 uint32_t ANumeroPeriode) const {
    if (ANumeroClasse == 0 || !FXiClasse->Contenu(ANumeroClasse))
        return 0;
    uint32_t bulletin = GetNumeroBulletin(ANumeroClasse, ANumeroPeriode);
    if (bulletin == 0)
        bulletin = FXiBulletin->NumeroBulletinStandard();
    const uint32_t tolerance = FXiBulletin->GetToleranceEvolution(bulletin);
    return tolerance == 0 ? 0 : UtilitairesCalculNote::ReelEnNoteSignee(tolerance / 10.0);
}

TDateTime TXiRelationPeriodeNotationClasse::GetDateConseilSaisie(uint32_t ANumeroClasse,
                                                                 uint32_t ANumeroPeriode) const {
    if (!FXiPeriodeNotation->EstPeriodeOfficielle(ANumeroPeriode))
        return 0;
    const TypeRelationPeriodeNotationClasse* r = Relation(ANumeroClasse, ANumeroPeriode);
    return r && r->DateConseilSaisie > 0 ? r->DateConseilSaisie : TDateTime(0);
}

void TXiRelationPeriodeNotationClasse::InitialiserArticleVide(TypeRelationPeriodeNotationClasse& AArticle) {
    TXiRelationPeriodeNotationClasse_Base::InitialiserArticleVide(AArticle);
    AArticle.Coefficient = 256;
    AArticle.Arrondi = Type_Arrondi::PasDArrondi;
    AArticle.NumeroBulletin = FXiBulletin->NumeroBulletinStandard();
    AArticle.BulletinPublie = true;
    AArticle.RelevePublie = true;
}

} // namespace vsm
