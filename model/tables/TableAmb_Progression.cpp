#include "model/tables/TableAmb_Progression.h"

#include "model/tables/TableAmb_Matiere.h"
#include "store/xi/IndexXi.h"

namespace vsm {

void TXiProgression::DeclarerValeursInterdites() {
    TXiProgression_Base::DeclarerValeursInterdites();
    const uint32_t parDefaut = FXiMatiere ? FXiMatiere->GetNumeroMatiereParDefaut() : 0;
    // Before the subjects' built-in article exists there is nothing to forbid.
    if (parDefaut != 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroMatiere"), parDefaut);
}

bool TXiProgression::EstPublique(uint32_t ANumero) const {
    const TypeProgression* a = Contenu(ANumero);
    return a && a->EstPublic;
}

void TXiProgression::GetNumerosDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros) {
    TypeProgression cle;
    cle.NumeroMatiere = ANumeroMatiere;
    ANumeros = FIndexMatiere->ChercherNumeros(cle, 1);
}

void TXiProgression::GetNumerosDuNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) {
    TypeProgression cle;
    cle.NumeroNiveau = ANumeroNiveau;
    ANumeros = FIndexNiveauMatiere->ChercherNumeros(cle, 1);
}

void TXiProgression::GetNumerosDuNiveauEtMatiere(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere,
                                                 TCardinalDynArray& ANumeros) {
    TypeProgression cle;
    cle.NumeroNiveau = ANumeroNiveau;
    cle.NumeroMatiere = ANumeroMatiere;
    ANumeros = FIndexNiveauMatiere->ChercherNumeros(cle, 2);
}

} // namespace vsm
