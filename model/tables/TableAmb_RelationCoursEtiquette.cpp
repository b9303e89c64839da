#include "model/tables/TableAmb_RelationCoursEtiquette.h"

#include <vector>

namespace vsm {

uint32_t TXiRelationCoursEtiquette::GetNumeroRelation(uint32_t ANumeroCours, uint32_t ASemaine) {
    TypeRelationCoursEtiquette cle;
    cle.NumeroCours = ANumeroCours;
    cle.Semaine = ASemaine;
    return FIndexNumeroCoursSemaine->ChercherPremier(cle);
}

uint32_t TXiRelationCoursEtiquette::GetEtiquette(uint32_t ANumeroCours, uint32_t ASemaine) {
    return GetEtiquetteDeRelation(GetNumeroRelation(ANumeroCours, ASemaine));
}

uint32_t TXiRelationCoursEtiquette::GetEtiquetteDeRelation(uint32_t ANumero) const {
    const TypeRelationCoursEtiquette* r = Contenu(ANumero);
    return r ? r->NumeroEtiquetteCours : 0;
}

TCardinalDynArray TXiRelationCoursEtiquette::GetNumerosDuCours(uint32_t ANumeroCours) {
    TypeRelationCoursEtiquette cle;
    cle.NumeroCours = ANumeroCours;
    return FIndexNumeroCoursSemaine->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationCoursEtiquette::GetNumerosDeLEtiquette(uint32_t ANumeroEtiquette) {
    TypeRelationCoursEtiquette cle;
    cle.NumeroEtiquetteCours = ANumeroEtiquette;
    return FIndexNumeroEtiquetteCoursNumeroCoursSemaine->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationCoursEtiquette::GetNumerosDuCoursSurDomaine(uint32_t ANumeroCours,
                                                                         const TypeDomaine& ADomaine) {
    TypeRelationCoursEtiquette cle;
    cle.NumeroCours = ANumeroCours;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexNumeroCoursNumeroEtiquetteCoursSemaine, &cle, 1);
    std::vector<uint32_t> r;
    TypeRelationCoursEtiquette a;
    while (curseur.SuivantEtLire(&a) && a.NumeroCours == ANumeroCours)
        if (a.Semaine <= 52 && ADomaine.Contient(int32_t(a.Semaine)))
            r.push_back(curseur.FNumero);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

void TXiRelationCoursEtiquette::RemplirEtiquettesParSemaine(std::span<uint32_t> AVecteur, uint32_t ANumeroCours,
                                                            const TypeDomaine& ADomaine) {
    for (int32_t s = 1; s <= 52; ++s) {
        if (!ADomaine.Contient(s) || std::size_t(s) > AVecteur.size())
            continue;
        const uint32_t n = GetNumeroRelation(ANumeroCours, uint32_t(s));
        if (n != 0)
            AVecteur[std::size_t(s - 1)] = GetEtiquetteDeRelation(n);
    }
}

bool TXiRelationCoursEtiquette::GetEtiquetteUnique(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                   uint32_t& ANumeroEtiquette) {
    ANumeroEtiquette = 0;
    bool trouve = false;
    uint32_t etiquette = 0;
    for (int32_t s = 1; s <= 52; ++s) {
        if (!ADomaine.Contient(s))
            continue;
        const uint32_t n = GetNumeroRelation(ANumeroCours, uint32_t(s));
        if (n == 0)
            return false;
        const uint32_t e = GetEtiquetteDeRelation(n);
        if (trouve && e != etiquette)
            return false;
        trouve = true;
        etiquette = e;
    }
    if (trouve)
        ANumeroEtiquette = etiquette;
    return trouve;
}

} // namespace vsm
