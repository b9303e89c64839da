#include "model/tables/TableAmb_RelationCoursSubstitut.h"

#include "core/containers/EnsembleCardinal.h"
#include "core/containers/ListeCardinal.h"
#include "model/tables/TableAmb_Cours.h"
#include "store/xi/ExceptionsXi.h"

#include <vector>

namespace vsm {

uint32_t TXiRelationCoursSubstitut::GetNumeroRelation(uint32_t ANumeroCoursNormal, uint32_t ANumeroCoursSubstitut) {
    TypeRelationCoursSubstitut cle;
    cle.NumeroCoursNormal = ANumeroCoursNormal;
    cle.NumeroCoursSubstitut = ANumeroCoursSubstitut;
    return FIndexNormalSubstitut->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationCoursSubstitut::GetNumerosRelationsDeCoursNormal(uint32_t ANumeroCoursNormal) {
    TypeRelationCoursSubstitut cle;
    cle.NumeroCoursNormal = ANumeroCoursNormal;
    return FIndexNormalSubstitut->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationCoursSubstitut::GetNumerosRelationsDeCoursSubstitut(uint32_t ANumeroCoursSubstitut) {
    TypeRelationCoursSubstitut cle;
    cle.NumeroCoursSubstitut = ANumeroCoursSubstitut;
    return FIndexSubstitutNormal->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationCoursSubstitut::GetCoursSubstituts(uint32_t ANumeroCoursNormal) {
    TypeListeCardinal cours;
    for (uint32_t n : GetNumerosRelationsDeCoursNormal(ANumeroCoursNormal))
        cours.Append(Contenu(n)->NumeroCoursSubstitut);
    return cours.Items();
}

TCardinalDynArray TXiRelationCoursSubstitut::GetCoursNormaux(uint32_t ANumeroCoursSubstitut) {
    TypeListeCardinal cours;
    for (uint32_t n : GetNumerosRelationsDeCoursSubstitut(ANumeroCoursSubstitut))
        cours.Append(Contenu(n)->NumeroCoursNormal);
    return cours.Items();
}

uint32_t TXiRelationCoursSubstitut::GetNumeroCoursNormal(uint32_t ANumeroCoursSubstitut) {
    TypeRelationCoursSubstitut cle;
    cle.NumeroCoursSubstitut = ANumeroCoursSubstitut;
    const TypeRelationCoursSubstitut* a = Contenu(FIndexSubstitutNormal->ChercherPremier(cle, 1));
    return a ? a->NumeroCoursNormal : 0;
}

bool TXiRelationCoursSubstitut::EstSubstitutOrphelin(uint32_t ANumeroCours) {
    const TypeCours* cours = XiCours()->Contenu(ANumeroCours);
    if (!cours)
        throw EExceptionArticleInexistant(XiCours(), ANumeroCours);
    return cours->StatutCours == TypeStatutCours::EnseignementRemplacement && GetNumeroCoursNormal(ANumeroCours) == 0;
}

void TXiRelationCoursSubstitut::GetDomaine(uint32_t ANumeroRelation, TypeDomaine& ADomaine) const {
    const TypeRelationCoursSubstitut* a = Contenu(ANumeroRelation);
    ADomaine = a ? a->Domaine : TypeDomaine();
}

void TXiRelationCoursSubstitut::GetDomaineDuCouple(uint32_t ANumeroCoursNormal, uint32_t ANumeroCoursSubstitut,
                                                   TypeDomaine& ADomaine) {
    GetDomaine(GetNumeroRelation(ANumeroCoursNormal, ANumeroCoursSubstitut), ADomaine);
}

void TXiRelationCoursSubstitut::GetDomaineSubstitue(uint32_t ANumeroCoursNormal, TypeDomaine& ADomaine) {
    ADomaine = TypeDomaine();
    for (uint32_t n : GetNumerosRelationsDeCoursNormal(ANumeroCoursNormal))
        ADomaine = TypeDomaine::DepuisMot(ADomaine.Mot() | Contenu(n)->Domaine.Mot());
}

void TXiRelationCoursSubstitut::GetDomaineDeSubstitut(uint32_t ANumeroCoursSubstitut, TypeDomaine& ADomaine) {
    TypeRelationCoursSubstitut cle;
    cle.NumeroCoursSubstitut = ANumeroCoursSubstitut;
    GetDomaine(FIndexSubstitutNormal->ChercherPremier(cle, 1), ADomaine);
}

TCardinalDynArray TXiRelationCoursSubstitut::RelationsDansDomaine(uint32_t ANumeroCoursNormal,
                                                                  const TypeDomaine& ADomaine, bool ASubstituts) {
    TypeListeCardinal trouves;
    TypeRelationCoursSubstitut cle;
    cle.NumeroCoursNormal = ANumeroCoursNormal;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexNormalSubstitut, &cle, 1);
    while (curseur.Suivant()) {
        const TypeRelationCoursSubstitut* a = Contenu(curseur.FNumero);
        if (a->NumeroCoursNormal != ANumeroCoursNormal)
            break;
        // The product of two domains keeps weeks 1 to 52 only.
        if (!(ADomaine * a->Domaine).EstVide())
            trouves.Append(ASubstituts ? a->NumeroCoursSubstitut : curseur.FNumero);
    }
    return trouves.Items();
}

TCardinalDynArray TXiRelationCoursSubstitut::GetNumerosRelationsDansDomaine(uint32_t ANumeroCoursNormal,
                                                                            const TypeDomaine& ADomaine) {
    return RelationsDansDomaine(ANumeroCoursNormal, ADomaine, false);
}

TCardinalDynArray TXiRelationCoursSubstitut::GetCoursSubstitutsDansDomaine(uint32_t ANumeroCoursNormal,
                                                                           const TypeDomaine& ADomaine) {
    return RelationsDansDomaine(ANumeroCoursNormal, ADomaine, true);
}

TCardinalDynArray TXiRelationCoursSubstitut::ListerCoursSubstituts() {
    std::vector<uint32_t> cours;
    uint32_t precedent = 0;
    for (uint32_t n : FIndexSubstitutNormal->Numeros()) {
        const uint32_t s = Contenu(n)->NumeroCoursSubstitut;
        if (cours.empty() || s != precedent)
            cours.push_back(s);
        precedent = s;
    }
    return TCardinalDynArray(std::span<const uint32_t>(cours));
}

} // namespace vsm
