// The hand-written operations of the towns table.

#include "model/tables/TableAmb_Departement.h"
#include "model/tables/decl/Lieux.h"

#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Encodages.h"

namespace vsm {

QString TXiVille_Base::GetLibelleEtDepartement(uint32_t ANumero) const {
    const TypeVille* a = Contenu(ANumero);
    if (!a)
        return QString();
    const QString code = FXiDepartement->GetCode(a->NumeroDepartement);
    return code.isEmpty() ? a->Libelle : a->Libelle + QStringLiteral(" (") + code + QStringLiteral(")");
}

uint32_t TXiVille_Base::GetNumeroParLibelleEtDepartement(const QString& ALibelle, uint32_t ANumeroDepartement) const {
    TypeVille cle;
    cle.Libelle = ALibelle;
    cle.NumeroDepartement = ANumeroDepartement;
    return FIndexLibelleNumeroDepartement->ChercherPremier(cle);
}

TCardinalDynArray TXiVille_Base::NumerosDuDepartement(uint32_t ANumeroDepartement) const {
    TypeVille cle;
    cle.NumeroDepartement = ANumeroDepartement;
    return FIndexNumeroDepartement->ChercherNumeros(cle);
}

uint32_t TXiVille_Base::ChercherParLibelle(const QString& ALibelle, bool ASansDepartement) {
    TypeVille cle;
    cle.Libelle = TEncoding::ASCII()->GetString(TEncoding::ASCII()->GetBytes(ALibelle));
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexLibelleNumeroDepartement, &cle, 1);
    TypeVille lu;
    if (!curseur.SuivantEtLire(&lu) || ComparerSansCasseNiAccentsLocale(lu.Libelle, ALibelle) != 0)
        return 0;
    if (ASansDepartement && lu.NumeroDepartement != 0)
        return 0;
    const uint32_t numero = curseur.FNumero;
    // A second town of the same name makes the name ambiguous.
    if (curseur.SuivantEtLire(&lu) && ComparerSansCasseNiAccentsLocale(lu.Libelle, ALibelle) == 0)
        return 0;
    return numero;
}

} // namespace vsm
