#include "model/tables/TableAmb_RelationProfesseurPrevisionnel.h"

#include "model/tables/TableAmb_ProfesseurPrevisionnel.h"

#include <span>
#include <vector>

namespace vsm {

uint32_t TXiRelationProfesseurPrevisionnel::GetNumeroParFils(uint32_t ANumeroFils) const {
    TypeRelationProfesseurPrevisionnel cle{};
    cle.NumeroFils = ANumeroFils;
    return FIndexFils->ChercherPremier(cle);
}

uint32_t TXiRelationProfesseurPrevisionnel::GetPere(uint32_t ANumero) const {
    const TypeRelationProfesseurPrevisionnel* lien = Contenu(GetNumeroParFils(ANumero));
    return lien ? lien->NumeroPere : ANumero;
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::LiensDuPere(uint32_t ANumeroPere) const {
    TypeRelationProfesseurPrevisionnel cle{};
    cle.NumeroPere = ANumeroPere;
    return FIndexPereFils->ChercherNumeros(cle, 1);
}

TypeEnsembleCardinal TXiRelationProfesseurPrevisionnel::GetDescendants(uint32_t ANumero) const {
    TypeEnsembleCardinal resultat;
    std::vector<uint32_t> aVisiter{ANumero};
    while (!aVisiter.empty()) {
        const uint32_t pere = aVisiter.back();
        aVisiter.pop_back();
        for (uint32_t lien : LiensDuPere(pere)) {
            const uint32_t fils = Contenu(lien)->NumeroFils;
            if (!FXiProfesseurPrevisionnel->Contenu(fils))
                continue;
            // Add answers false for an entry already reached: a circle.
            if (resultat.Add(fils))
                aVisiter.push_back(fils);
        }
    }
    return resultat;
}

void TXiRelationProfesseurPrevisionnel::GetRelationsDescendantes(uint32_t ANumero,
                                                                 TypeEnsembleCardinal& AEnsemble) const {
    AEnsemble.Init();
    std::vector<uint32_t> aVisiter{ANumero};
    while (!aVisiter.empty()) {
        const uint32_t pere = aVisiter.back();
        aVisiter.pop_back();
        // A son has one link only: a link met twice means a circle.
        for (uint32_t lien : LiensDuPere(pere))
            if (AEnsemble.Add(lien))
                aVisiter.push_back(Contenu(lien)->NumeroFils);
    }
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::Filtrer(const TCardinalDynArray& AEntrees, bool AAvecFils,
                                                             bool ADeLaDisciplineSeulement) const {
    std::vector<uint32_t> gardees;
    for (uint32_t n : AEntrees) {
        if (!AAvecFils && EstFils(n))
            continue;
        if (ADeLaDisciplineSeulement && !FXiProfesseurPrevisionnel->Contenu(n)->ProfDeLaDiscipline)
            continue;
        gardees.push_back(n);
    }
    return TCardinalDynArray(std::span<const uint32_t>(gardees));
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::GetNumerosParProfSouhaite(uint32_t ANumeroProfesseur,
                                                                               bool AAvecFils) const {
    TypeProfesseurPrevisionnel cle{};
    cle.NumeroProfSouhaite = ANumeroProfesseur;
    return Filtrer(FXiProfesseurPrevisionnel->IndexProfSouhaite()->ChercherNumeros(cle, 1), AAvecFils, false);
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::GetNumerosParProfPropose(uint32_t ANumeroProfesseur,
                                                                              bool AAvecFils) const {
    TypeProfesseurPrevisionnel cle{};
    cle.NumeroProfPropose = ANumeroProfesseur;
    return Filtrer(FXiProfesseurPrevisionnel->IndexProfPropose()->ChercherNumeros(cle, 1), AAvecFils, false);
}

TCardinalDynArray
TXiRelationProfesseurPrevisionnel::GetNumerosProfDeLaDisciplineParProfPropose(uint32_t ANumeroProfesseur,
                                                                              bool AAvecFils) const {
    TypeProfesseurPrevisionnel cle{};
    cle.NumeroProfPropose = ANumeroProfesseur;
    return Filtrer(FXiProfesseurPrevisionnel->IndexProfPropose()->ChercherNumeros(cle, 1), AAvecFils, true);
}

} // namespace vsm
