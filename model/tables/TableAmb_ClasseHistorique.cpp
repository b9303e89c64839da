#include "model/tables/TableAmb_ClasseHistorique.h"

#include "core/objects/Chaine.h"
#include "platform/rtl/Encodages.h"
#include "store/xi/IndexXi.h"

namespace vsm {

uint32_t TXiClasseHistorique_Base::ChercherClasseHistorique(const QString& ANom) {
    TypeClasseHistorique cle;
    cle.Nom = ANom;
    return FIndexNom->ChercherPremier(cle);
}

uint32_t TXiClasseHistorique_Base::ChercherClasseHistoriqueParNom(const QString& ANom, bool ASansCasseNiAccents) {
    if (!ASansCasseNiAccents)
        return ChercherClasseHistorique(ANom);
    // Only the entry the ASCII form of the name leads to is compared.
    TypeClasseHistorique cle;
    cle.Nom = Chaine::ConvertirParEncodage(ANom, TEncoding::ASCII());
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexNom, &cle, 0);
    TypeClasseHistorique trouve;
    if (!curseur.SuivantEtLire(&trouve))
        return 0;
    return Chaine::ComparerSansCasseNiAccents(trouve.Nom, ANom) == 0 ? curseur.FNumero : 0;
}

void TXiClasseHistorique_Base::GetNumerosDuNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) {
    TypeClasseHistorique cle;
    cle.NumeroNiveau = ANumeroNiveau;
    ANumeros = FIndexNumeroNiveau->ChercherNumeros(cle);
}

} // namespace vsm
