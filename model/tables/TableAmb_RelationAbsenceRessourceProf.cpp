#include "model/tables/TableAmb_RelationAbsenceRessourceProf.h"

#include "model/tables/TableAmb_AbsenceRessource.h"
#include "store/xi/ExceptionsXi.h"

namespace vsm {

uint32_t TXiRelationAbsenceRessourceProf::ChercherParAbsenceEtProf(uint32_t AAbsence, uint32_t AProf) {
    TypeRelationAbsenceRessourceProf cle;
    cle.NumeroAbsenceRessource = AAbsence;
    cle.NumeroProf = AProf;
    return FIndexAbsenceProf->ChercherPremier(cle);
}

void TXiRelationAbsenceRessourceProf::GetNumerosDAbsence(uint32_t AAbsence, TCardinalDynArray& ANumeros) {
    TypeRelationAbsenceRessourceProf cle;
    cle.NumeroAbsenceRessource = AAbsence;
    ANumeros = FIndexAbsenceProf->ChercherNumeros(cle, 1);
}

void TXiRelationAbsenceRessourceProf::GetNumerosDeProf(uint32_t AProf, TCardinalDynArray& ANumeros) {
    TypeRelationAbsenceRessourceProf cle;
    cle.NumeroProf = AProf;
    ANumeros = FIndexProfAbsence->ChercherNumeros(cle, 1);
}

void TXiRelationAbsenceRessourceProf::GetNumerosProfsAccompagnateurs(uint32_t AAbsence, TypeListeCardinal& AProfs) {
    AProfs.Clear();
    const TypeAbsenceRessource* absence = XiAbsenceRessource()->Contenu(AAbsence);
    if (!absence)
        throw EExceptionArticleInexistant(XiAbsenceRessource(), AAbsence);
    if (!GenresAbsencesAccompagnees.Contient(absence->GenreRessource))
        return;
    TCardinalDynArray relations;
    GetNumerosDAbsence(AAbsence, relations);
    for (uint32_t n : relations)
        AProfs.Append(Contenu(n)->NumeroProf);
}

} // namespace vsm
