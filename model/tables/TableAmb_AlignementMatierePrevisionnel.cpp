#include "model/tables/TableAmb_AlignementMatierePrevisionnel.h"

#include "model/tables/TableAmb_Matiere.h"

namespace vsm {

void TXiAlignementMatierePrevisionnel::DeclarerValeursInterdites() {
    TXiAlignementMatierePrevisionnel_Base::DeclarerValeursInterdites();
    const uint32_t parDefaut = FXiMatiere ? FXiMatiere->GetNumeroMatiereParDefaut() : 0;
    // Before the subjects' placeholder exists there is nothing to forbid.
    if (parDefaut != 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroMatiere"), parDefaut);
}

TCardinalDynArray TXiAlignementMatierePrevisionnel::ListerParAlignementPrev(uint32_t ANumeroAlignementPrev) {
    TypeAlignementMatierePrevisionnel cle{};
    cle.NumeroAlignementPrev = ANumeroAlignementPrev;
    return FIndexAlignementMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiAlignementMatierePrevisionnel::ListerParMatiere(uint32_t ANumeroMatiere) {
    TypeAlignementMatierePrevisionnel cle{};
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexMatiereAlignement->ChercherNumeros(cle, 1);
}

uint32_t TXiAlignementMatierePrevisionnel::GetNumeroParMatiereEtAlignement(uint32_t ANumeroMatiere,
                                                                           uint32_t ANumeroAlignementPrev) {
    TypeAlignementMatierePrevisionnel cle{};
    cle.NumeroMatiere = ANumeroMatiere;
    cle.NumeroAlignementPrev = ANumeroAlignementPrev;
    return FIndexMatiereAlignement->ChercherPremier(cle);
}

} // namespace vsm
