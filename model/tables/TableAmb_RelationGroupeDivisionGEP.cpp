#include "model/tables/TableAmb_RelationGroupeDivisionGEP.h"

#include "core/containers/ListeCardinal.h"

namespace vsm {

TCardinalDynArray TXiRelationGroupeDivisionGEP::GetNumerosParDivision(uint32_t ANumeroDivision) {
    TypeRelationGroupeDivisionGEP cle;
    cle.NumeroDivision = ANumeroDivision;
    return FIndexDivision->ChercherNumeros(cle);
}

TCardinalDynArray TXiRelationGroupeDivisionGEP::GetNumerosParGenreEtGroupe(uint32_t ANumeroGroupe,
                                                                           TypeGenreRelationRessourceGEP AGenre) {
    TypeRelationGroupeDivisionGEP cle;
    cle.GenreRelationRessourceGEP = AGenre;
    cle.NumeroGroupe = ANumeroGroupe;
    return FIndexGenreGroupeDivision->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiRelationGroupeDivisionGEP::GetNumerosParGroupeComposante(uint32_t ANumeroGroupe) {
    return GetNumerosParGenreEtGroupe(ANumeroGroupe, tgr_GroupeComposante);
}

TCardinalDynArray TXiRelationGroupeDivisionGEP::DivisionsDesLiens(uint32_t ANumeroGroupe,
                                                                  TypeGenreRelationRessourceGEP AGenre) {
    TypeRelationGroupeDivisionGEP cle;
    cle.GenreRelationRessourceGEP = AGenre;
    cle.NumeroGroupe = ANumeroGroupe;
    TypeListeCardinal divisions;
    for (const TArticle<TypeRelationGroupeDivisionGEP>* a : FIndexGenreGroupeDivision->ChercherArticles(cle, 2))
        divisions.Append(a->Contenu.NumeroDivision);
    return divisions.Items();
}

TypeEnsembleCardinal TXiRelationGroupeDivisionGEP::GetDivisionsDeGroupe(uint32_t ANumeroGroupe) {
    TypeEnsembleCardinal divisions;
    for (const uint32_t n : DivisionsDesLiens(ANumeroGroupe, tgr_GroupeComposante))
        divisions.Add(n);
    return divisions;
}

TCardinalDynArray TXiRelationGroupeDivisionGEP::GetDivisionsDontEstPartie(uint32_t ANumeroDivision) {
    return DivisionsDesLiens(ANumeroDivision, tgr_ClassePartie);
}

uint32_t TXiRelationGroupeDivisionGEP::GetPartieDeDivision(uint32_t ANumeroDivision) {
    TypeRelationGroupeDivisionGEP cle;
    cle.GenreRelationRessourceGEP = tgr_ClassePartie;
    cle.NumeroDivision = ANumeroDivision;
    const TypeRelationGroupeDivisionGEP* lien = Contenu(FIndexGenreDivisionGroupe->ChercherPremier(cle, 2));
    return lien ? lien->NumeroGroupe : 0;
}

} // namespace vsm
