#include "model/tables/TableAmb_AppreciationAnnuelle.h"

#include <algorithm>

namespace vsm {

uint32_t TXiAppreciationAnnuelle::ChercherAppreciationAnnuelle(uint32_t ANumeroEleve, uint32_t ANumeroNiveau,
                                                               uint32_t ANumeroMetaMatiere,
                                                               uint32_t ANumeroService) const {
    TypeAppreciationAnnuelle cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroNiveau = ANumeroNiveau;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    cle.NumeroService = ANumeroService;
    return IndexCle()->ChercherPremier(cle);
}

void TXiAppreciationAnnuelle::ListerAppreciationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) const {
    TypeAppreciationAnnuelle cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = IndexEleveServiceMetaMatiere()->ChercherNumeros(cle, 1);
}

void TXiAppreciationAnnuelle::ListerAppreciationsDEleveDansService(uint32_t ANumeroEleve, uint32_t ANumeroService,
                                                                   TCardinalDynArray& ANumeros) const {
    TypeAppreciationAnnuelle cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroService = ANumeroService;
    ANumeros = IndexEleveServiceMetaMatiere()->ChercherNumeros(cle, 2);
}

void TXiAppreciationAnnuelle::ListerAppreciationsDeMetaMatiere(uint32_t ANumeroMetaMatiere,
                                                               TCardinalDynArray& ANumeros) const {
    TypeAppreciationAnnuelle cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    ANumeros = IndexMetaMatiere()->ChercherNumeros(cle, 1);
}

void TXiAppreciationAnnuelle::ListerAppreciationsDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) const {
    TypeAppreciationAnnuelle cle;
    cle.NumeroNiveau = ANumeroNiveau;
    ANumeros = IndexNiveau()->ChercherNumeros(cle, 1);
}

void TXiAppreciationAnnuelle::ListerAppreciationsDeService(uint32_t ANumeroService, TCardinalDynArray& ANumeros) const {
    TypeAppreciationAnnuelle cle;
    cle.NumeroService = ANumeroService;
    ANumeros = IndexService()->ChercherNumeros(cle, 1);
}

int32_t TXiAppreciationAnnuelle::LongueurMax(bool AAvecService) const {
    int32_t longueur = 0;
    for (uint32_t n : Numeros()) {
        const TypeAppreciationAnnuelle* a = Contenu(n);
        if ((a->NumeroService != 0) == AAvecService)
            longueur = std::max<int32_t>(longueur, int32_t(a->Libelle.size()));
    }
    return longueur;
}

int32_t TXiAppreciationAnnuelle::LongueurMaxAppreciationsProfesseurs() const { return LongueurMax(true); }
int32_t TXiAppreciationAnnuelle::LongueurMaxAppreciationsGenerales() const { return LongueurMax(false); }

} // namespace vsm
