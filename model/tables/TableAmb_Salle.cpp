#include "model/tables/TableAmb_Salle.h"

#include <span>
#include <vector>

namespace vsm {

uint32_t TXiSalle_Base::GetNumeroParNom(const QString& ANom) {
    TypeSalle cle;
    cle.Nom = ANom;
    return IndexNom()->ChercherPremier(cle);
}

void TXiSalle_Base::GetNumerosParNumeroSite(uint32_t ANumeroSite, TCardinalDynArray& ANumeros) {
    TypeSalle cle;
    cle.NumeroSite = ANumeroSite;
    ANumeros = IndexNumeroSite()->ChercherNumeros(cle);
}

void TXiSalle::GetNom(uint32_t ANumero, QString& ANom) const {
    const TypeSalle* salle = Contenu(ANumero);
    ANom = salle ? salle->Nom : QString();
}

bool TXiSalle::EstSalleMultiple(uint32_t ANumero) const {
    const TypeSalle* salle = Contenu(ANumero);
    return salle && salle->NombreDOccurences > 1;
}

void TXiSalle::GetNumerosTries(TCardinalDynArray& ANumeros) {
    const uint32_t defaut = GetNumeroSalleParDefaut();
    std::vector<uint32_t> numeros;
    for (uint32_t n : IndexNom()->Numeros())
        if (n != defaut)
            numeros.push_back(n);
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(numeros));
}

uint32_t TXiSalle::ChercherParNom(const QString& ANom, bool AToleree) {
    return AToleree ? ChercherParLibelleTolerant(IndexNom(), ANom) : GetNumeroParNom(ANom);
}

void TXiSalle::InitialiserArticleVide(TypeSalle& AArticle) {
    TXiSalle_Base::InitialiserArticleVide(AArticle);
    AArticle.NombreDOccurences = 1;
    AArticle.NumeroSite = XiSite() ? XiSite()->GetNumeroSitePrincipal() : 0;
}

} // namespace vsm
