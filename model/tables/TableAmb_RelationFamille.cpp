#include "model/tables/TableAmb_RelationFamille.h"

#include <vector>

namespace vsm {

namespace {

TCardinalDynArray Tableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

uint32_t TXiRelationFamille::NumeroRelation(uint32_t ASousFamille, uint32_t AElement, TypeGenreFamille AGenre) {
    TypeRelationFamille cle;
    cle.NumeroSousFamille = ASousFamille;
    cle.NumeroElement = AElement;
    cle.GenreFamilleElement = AGenre;
    return FIndexNumeroSousFamilleNumeroElementGenreFamilleElement->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationFamille::ListerParElement(uint32_t AElement, TypeGenreFamille AGenre) {
    TypeRelationFamille cle;
    cle.NumeroElement = AElement;
    cle.GenreFamilleElement = AGenre;
    return FIndexNumeroElementGenreFamilleElement->ChercherNumeros(cle);
}

TCardinalDynArray TXiRelationFamille::ListerParFamille(uint32_t AFamille) {
    TypeRelationFamille cle;
    cle.NumeroFamille = AFamille;
    return FIndexNumeroFamille->ChercherNumeros(cle);
}

TCardinalDynArray TXiRelationFamille::ListerParSousFamille(uint32_t ASousFamille) {
    TypeRelationFamille cle;
    cle.NumeroSousFamille = ASousFamille;
    return FIndexNumeroSousFamilleNumeroElementGenreFamilleElement->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationFamille::ElementsDeSousFamille(uint32_t ASousFamille, TypeGenreFamille AGenre) const {
    std::vector<uint32_t> r;
    for (const uint32_t n : Numeros()) {
        const TypeRelationFamille* a = Contenu(n);
        if (a->NumeroSousFamille == ASousFamille && a->GenreFamilleElement == AGenre)
            r.push_back(a->NumeroElement);
    }
    return Tableau(r);
}

TCardinalDynArray TXiRelationFamille::RelationsDeFamilleDuGenre(uint32_t AFamille, TypeGenreFamille AGenre) const {
    std::vector<uint32_t> r;
    for (const uint32_t n : Numeros()) {
        const TypeRelationFamille* a = Contenu(n);
        if (a->NumeroFamille == AFamille && a->GenreFamilleElement == AGenre)
            r.push_back(n);
    }
    return Tableau(r);
}

TCardinalDynArray TXiRelationFamille::RelationsDeLElementDansFamille(uint32_t AFamille, uint32_t AElement,
                                                                     TypeGenreFamille AGenre) {
    std::vector<uint32_t> r;
    for (const uint32_t n : ListerParElement(AElement, AGenre))
        if (Contenu(n)->NumeroFamille == AFamille)
            r.push_back(n);
    return Tableau(r);
}

uint32_t TXiRelationFamille::RelationDeLElementDansFamille(uint32_t AFamille, uint32_t AElement,
                                                           TypeGenreFamille AGenre) {
    const TCardinalDynArray r = RelationsDeLElementDansFamille(AFamille, AElement, AGenre);
    return r.empty() ? 0 : r[0];
}

QString TXiRelationFamille::GetNomSousFamille(uint32_t ANumero) const {
    const TypeRelationFamille* a = Contenu(ANumero);
    return a ? FXiSousFamille->GetNom(a->NumeroSousFamille) : QString();
}

} // namespace vsm
