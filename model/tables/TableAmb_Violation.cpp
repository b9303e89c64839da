#include "model/tables/TableAmb_Violation.h"

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Salle.h"

namespace vsm {

void TXiViolation::DeclarerReferences() {
    TXiViolation_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreRessource, false, false, QStringLiteral("FIdentite.FGenreRessource"),
                              QStringLiteral("FIdentite.FNumeroRessource"));
}

void TXiViolation::DeclarerValeursInterdites() {
    TXiViolation_Base::DeclarerValeursInterdites();
    const QString champ = QStringLiteral("FIdentite.FNumeroRessource");
    using G = TypeGenreRessource;
    DeclarerValeurInterditeParGenre(champ, uint32_t(G::Classe), XiClasse()->NumeroClasseVide());
    DeclarerValeurInterditeParGenre(champ, uint32_t(G::PartieDivision), XiPartieDeClasse()->NumeroPartieVide());
    DeclarerValeurInterditeParGenre(champ, uint32_t(G::Professeur), XiProfesseur()->NumeroProfesseurParDefaut());
    DeclarerValeurInterditeParGenre(champ, uint32_t(G::Salle), XiSalle()->GetNumeroSalleParDefaut());
}

void TXiViolation::GetNumerosDeLaRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                           TCardinalDynArray& ANumeros) {
    TypeViolation cle;
    cle.FIdentite.FGenreRessource = AGenreRessource;
    cle.FIdentite.FNumeroRessource = ANumeroRessource;
    ANumeros = FIndexRessourceDiagnostic->ChercherNumeros(cle, 2);
}

void TXiViolation::GetNumerosParContrainteMatiere(uint32_t ANumeroContrainte, TCardinalDynArray& ANumeros) {
    TypeViolation cle;
    cle.FIdentite.FNumeroContrainteMatiere = ANumeroContrainte;
    ANumeros = FIndexContrainteMatiere->ChercherNumeros(cle, 1);
}

} // namespace vsm
