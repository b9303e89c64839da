#include "model/tables/TableAmb_RelationClassePilierDeCompetence.h"

#include "core/containers/ListeCardinal.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <vector>

namespace vsm {

namespace {

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

// The field of each article, in order; with ASansDoublons each value once (first place kept).
template <class Champ>
TCardinalDynArray Champs(const TXiRelationClassePilierDeCompetence& ATable, const TCardinalDynArray& AArticles,
                         Champ AChamp, bool ASansDoublons) {
    std::vector<uint32_t> valeurs;
    std::unordered_set<uint32_t> vus;
    for (uint32_t n : AArticles) {
        const uint32_t v = AChamp(*ATable.Contenu(n));
        if (!ASansDoublons || vus.insert(v).second)
            valeurs.push_back(v);
    }
    return EnTableau(valeurs);
}

uint32_t ChampPilier(const TypeRelationClassePilierDeCompetence& A) { return A.NumeroPilierDeCompetence; }
uint32_t ChampPalier(const TypeRelationClassePilierDeCompetence& A) { return A.NumeroPalier; }
uint32_t ChampClasse(const TypeRelationClassePilierDeCompetence& A) { return A.NumeroClasse; }

} // namespace

uint32_t TXiRelationClassePilierDeCompetence::ChercherParClassePilierPalier(uint32_t AClasse, uint32_t APilier,
                                                                            uint32_t APalier) {
    TypeRelationClassePilierDeCompetence cle;
    cle.NumeroClasse = AClasse;
    cle.NumeroPilierDeCompetence = APilier;
    cle.NumeroPalier = APalier;
    return FIndexClassePilierPalier->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerParClasse(uint32_t AClasse) {
    TypeRelationClassePilierDeCompetence cle;
    cle.NumeroClasse = AClasse;
    return FIndexClassePilierPalier->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerParPilier(uint32_t APilier) {
    TypeRelationClassePilierDeCompetence cle;
    cle.NumeroPilierDeCompetence = APilier;
    return FIndexPilierPalierClasse->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerParPalier(uint32_t APalier) {
    TypeRelationClassePilierDeCompetence cle;
    cle.NumeroPalier = APalier;
    return FIndexPalier->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerParClasseEtPilier(uint32_t AClasse, uint32_t APilier) {
    TypeRelationClassePilierDeCompetence cle;
    cle.NumeroClasse = AClasse;
    cle.NumeroPilierDeCompetence = APilier;
    return FIndexClassePilierPalier->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerParPilierEtPalier(uint32_t APilier, uint32_t APalier) {
    TypeRelationClassePilierDeCompetence cle;
    cle.NumeroPilierDeCompetence = APilier;
    cle.NumeroPalier = APalier;
    return FIndexPilierPalierClasse->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerParClasseEtPalier(uint32_t AClasse, uint32_t APalier) {
    std::vector<uint32_t> trouves;
    for (uint32_t n : ListerParClasse(AClasse))
        if (Contenu(n)->NumeroPalier == APalier)
            trouves.push_back(n);
    return EnTableau(trouves);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerLVEParClasse(uint32_t AClasse) {
    const uint32_t lve = XiPilierDeCompetence()->GetNumeroParCode(QStringLiteral("LVE-A2"), false);
    return lve != 0 ? ListerParClasseEtPilier(AClasse, lve) : TCardinalDynArray();
}

bool TXiRelationClassePilierDeCompetence::ExisteClassePilier(uint32_t AClasse, uint32_t APilier) {
    return !ListerParClasseEtPilier(AClasse, APilier).empty();
}

bool TXiRelationClassePilierDeCompetence::ExisteClassePalier(uint32_t AClasse, uint32_t APalier) {
    return !ListerParClasseEtPalier(AClasse, APalier).empty();
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerPiliersDeClasse(uint32_t AClasse) {
    return Champs(*this, ListerParClasse(AClasse), ChampPilier, true);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerPiliersDeClasseEtPalier(uint32_t AClasse,
                                                                                     uint32_t APalier) {
    const TCardinalDynArray piliers = Champs(*this, ListerParClasseEtPalier(AClasse, APalier), ChampPilier, true);
    std::vector<uint32_t> sansZero;
    std::copy_if(piliers.begin(), piliers.end(), std::back_inserter(sansZero), [](uint32_t p) { return p != 0; });
    return EnTableau(sansZero);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerPaliersDeClasseEtPilier(uint32_t AClasse,
                                                                                     uint32_t APilier) {
    return Champs(*this, ListerParClasseEtPilier(AClasse, APilier), ChampPalier, false);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerClassesDePilier(uint32_t APilier) {
    return Champs(*this, ListerParPilier(APilier), ChampClasse, true);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerClassesDePilierEtPalier(uint32_t APilier,
                                                                                     uint32_t APalier) {
    return Champs(*this, ListerParPilierEtPalier(APilier, APalier), ChampClasse, false);
}

template <class Filtre>
TCardinalDynArray TXiRelationClassePilierDeCompetence::PiliersDeClasseParOrdre(uint32_t AClasse, Filtre AGarder) {
    const TCardinalDynArray piliersClasse = ListerPiliersDeClasse(AClasse);
    const std::unordered_set<uint32_t> deLaClasse(piliersClasse.begin(), piliersClasse.end());
    TCardinalDynArray parOrdre;
    XiPilierDeCompetence()->GetNumerosParOrdre(parOrdre);
    std::vector<uint32_t> trouves;
    for (uint32_t p : parOrdre)
        if (deLaClasse.contains(p) && AGarder(XiPilierDeCompetence()->EstPersonnalise(p)))
            trouves.push_back(p);
    return EnTableau(trouves);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerPiliersDeClasseParOrdre(uint32_t AClasse,
                                                                                     bool AAvecPiliersUtilisateur) {
    return PiliersDeClasseParOrdre(AClasse,
                                   [&](bool AUtilisateur) { return AAvecPiliersUtilisateur || !AUtilisateur; });
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerPiliersUtilisateurDeClasse(uint32_t AClasse) {
    return PiliersDeClasseParOrdre(AClasse, [](bool AUtilisateur) { return AUtilisateur; });
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::ListerClassesDeNiveauParPalier(uint32_t APalier,
                                                                                      uint32_t ANiveau,
                                                                                      uint8_t AMode) {
    if (AMode > mcpPiliersUtilisateur)
        return TCardinalDynArray();
    TCardinalDynArray classes;
    XiClasse()->GetNumerosParNumeroNiveau(ANiveau, classes);
    std::vector<uint32_t> trouvees;
    std::unordered_set<uint32_t> vues;
    for (uint32_t c : classes) {
        if (!vues.insert(c).second)
            continue;
        for (uint32_t n : ListerParClasseEtPalier(c, APalier)) {
            const bool utilisateur = XiPilierDeCompetence()->EstPersonnalise(Contenu(n)->NumeroPilierDeCompetence);
            if (AMode == mcpTousPiliers || (AMode == mcpPiliersUtilisateur) == utilisateur) {
                trouvees.push_back(c);
                break;
            }
        }
    }
    return EnTableau(trouvees);
}

} // namespace vsm
