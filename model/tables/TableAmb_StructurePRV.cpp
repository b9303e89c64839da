#include "model/tables/TableAmb_StructurePRV.h"

#include "model/tables/TableAmb_Matiere.h"

namespace vsm {

void TXiStructurePRV::DeclarerValeursInterdites() {
    TXiStructurePRV_Base::DeclarerValeursInterdites();
    const uint32_t parDefaut = FXiMatiere ? FXiMatiere->GetNumeroMatiereParDefaut() : 0;
    // Before the subjects' placeholder exists there is nothing to forbid.
    if (parDefaut != 0) {
        DeclarerValeurInterdite(QStringLiteral("NumeroMatiere"), parDefaut);
        DeclarerValeurInterdite(QStringLiteral("NumeroSousMatiere"), parDefaut);
    }
}

uint32_t TXiStructurePRV::GetNumeroParCaracteristiques(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere,
                                                       TypeModaliteDElection AModalite, uint32_t ANumeroSousMatiere,
                                                       uint32_t ANumeroDiscipline, TypeGenreDureePrev AGenreDuree,
                                                       TypeDuree ADuree, uint32_t ANumeroPonderation) const {
    TypeStructurePRV cle{};
    cle.NumeroNiveau = ANumeroNiveau;
    cle.NumeroMatiere = ANumeroMatiere;
    cle.Modalite = AModalite;
    cle.NumeroSousMatiere = ANumeroSousMatiere;
    cle.NumeroDiscipline = ANumeroDiscipline;
    cle.GenreDuree = AGenreDuree;
    cle.DureeMEF = ADuree;
    cle.NumeroPonderation = ANumeroPonderation;
    return FIndexCaracteristiques->ChercherPremier(cle);
}

TCardinalDynArray TXiStructurePRV::GetNumerosParNiveau(uint32_t ANumeroNiveau) const {
    TypeStructurePRV cle{};
    cle.NumeroNiveau = ANumeroNiveau;
    return FIndexCaracteristiques->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiStructurePRV::GetNumerosParMatiere(uint32_t ANumeroMatiere) const {
    TypeStructurePRV cle{};
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiStructurePRV::GetNumerosParSousMatiere(uint32_t ANumeroSousMatiere) const {
    TypeStructurePRV cle{};
    cle.NumeroSousMatiere = ANumeroSousMatiere;
    return FIndexSousMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiStructurePRV::GetNumerosParDiscipline(uint32_t ANumeroDiscipline) const {
    TypeStructurePRV cle{};
    cle.NumeroDiscipline = ANumeroDiscipline;
    return FIndexDiscipline->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiStructurePRV::GetNumerosParPonderation(uint32_t ANumeroPonderation) const {
    TypeStructurePRV cle{};
    cle.NumeroPonderation = ANumeroPonderation;
    return FIndexPonderation->ChercherNumeros(cle, 1);
}

} // namespace vsm
