#include "model/tables/TableAmb_Correspondance.h"

namespace vsm {

void TXiCorrespondance::ListerParRessource(TypeCorrespondanceRessourceTev AGenre, uint32_t AIdent,
                                           TCardinalDynArray& ANumeros) const {
    TypeCorrespondance cle;
    cle.Genre = AGenre;
    cle.IdentKOR = AIdent;
    ANumeros = FIndexRessource->ChercherNumeros(cle);
}

uint32_t TXiCorrespondance::GetNumeroParLibelles(const QString& ALibelle1, const QString& ALibelle2,
                                                 TypeCorrespondanceRessourceTev AGenre) const {
    TypeCorrespondance cle;
    cle.Libelle1Tev = ALibelle1;
    cle.Libelle2Tev = ALibelle2;
    cle.Genre = AGenre;
    return FIndexLibellesGenre->ChercherPremier(cle);
}

} // namespace vsm
