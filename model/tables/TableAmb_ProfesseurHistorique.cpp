#include "model/tables/TableAmb_ProfesseurHistorique.h"

#include "core/objects/Chaine.h"
#include "platform/rtl/Encodages.h"
#include "store/xi/IndexXi.h"

namespace vsm {

uint32_t TXiProfesseurHistorique_Base::ChercherProfesseurHistorique(const QString& ANom, const QString& APrenom) {
    TypeProfesseurHistorique cle;
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return FIndexNomPrenom->ChercherPremier(cle);
}

uint32_t TXiProfesseurHistorique_Base::ChercherProfesseurHistoriqueParNom(const QString& ANom, const QString& APrenom,
                                                                          bool ASansCasseNiAccents) {
    if (!ASansCasseNiAccents)
        return ChercherProfesseurHistorique(ANom, APrenom);
    // Only the entry the ASCII form of the names leads to is compared.
    TypeProfesseurHistorique cle;
    cle.Nom = Chaine::ConvertirParEncodage(ANom, TEncoding::ASCII());
    cle.Prenom = Chaine::ConvertirParEncodage(APrenom, TEncoding::ASCII());
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexNomPrenom, &cle, 0);
    TypeProfesseurHistorique trouve;
    if (!curseur.SuivantEtLire(&trouve))
        return 0;
    return Chaine::ComparerSansCasseNiAccents(trouve.Nom, ANom) == 0 &&
                   Chaine::ComparerSansCasseNiAccents(trouve.Prenom, APrenom) == 0
               ? curseur.FNumero
               : 0;
}

} // namespace vsm
