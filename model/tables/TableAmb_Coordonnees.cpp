#include "model/tables/TableAmb_Coordonnees.h"

#include "model/tables/TableAmb_Pays.h"
#include "model/tables/decl/Lieux.h"

namespace vsm {

QString TXiCoordonnees::GetLibelleVille(uint32_t ANumero) const {
    return FXiVille->GetLibelle(GetNumeroVille(ANumero));
}

QString TXiCoordonnees::GetNomPays(uint32_t ANumero) const { return FXiPays->GetNom(GetNumeroPays(ANumero)); }

uint32_t TXiCoordonnees::GetNumeroDepartementEffectif(uint32_t ANumero) const {
    VerifierArticle(ANumero);
    const TypeCoordonnees* a = Contenu(ANumero);
    if (a->NumeroDepartement != 0)
        return a->NumeroDepartement;
    const TypeVille* ville = FXiVille->Contenu(a->NumeroVille);
    return ville ? ville->NumeroDepartement : 0;
}

TCardinalDynArray TXiCoordonnees::NumerosDuDepartement(uint32_t ANumeroDepartement) const {
    TypeCoordonnees cle;
    cle.NumeroDepartement = ANumeroDepartement;
    return FIndexNumeroDepartement->ChercherNumeros(cle);
}

TCardinalDynArray TXiCoordonnees::NumerosDuPays(uint32_t ANumeroPays) const {
    TypeCoordonnees cle;
    cle.NumeroPays = ANumeroPays;
    return FIndexNumeroPays->ChercherNumeros(cle);
}

TCardinalDynArray TXiCoordonnees::NumerosDeLaVille(uint32_t ANumeroVille) const {
    TypeCoordonnees cle;
    cle.NumeroVille = ANumeroVille;
    return FIndexNumeroVille->ChercherNumeros(cle);
}

void TXiCoordonnees::InitialiserArticleVide(TypeCoordonnees& AArticle) {
    TXiCoordonnees_Base::InitialiserArticleVide(AArticle);
    AArticle.CourrierPapierAutorise = true;
}

} // namespace vsm
