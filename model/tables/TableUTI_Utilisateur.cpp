#include "model/tables/TableUTI_Utilisateur.h"

#include "core/crypto/ChiffrementOrvandel.h"

namespace vsm {

bool TXiUtilisateur::AuMoinsUnMotDePasse() const {
    for (uint32_t n : EnumererNumeros()) {
        if (n == FNumeroSuperUtilisateur)
            continue;
        const QByteArray& valeur = Contenu(n)->MotDePasse.FValeurChiffree;
        if (valeur.isEmpty())
            continue;
        QString clair;
        if (!ChiffrementOrvandel::TryDechiffrer(valeur, clair) || !clair.isEmpty())
            return true;
    }
    return false;
}

uint32_t TXiUtilisateur::ChercherParLogin(const TypeLoginChiffre& ALogin) const {
    TypeUtilisateur cle;
    cle.LoginUtilisateur = ALogin;
    const TCardinalDynArray candidats = IndexLogin()->ChercherNumeros(cle, 1);
    if (candidats.Length() == 0)
        return 0;
    if (ALogin.FModeComparaison == (NORM_IGNORECASE | NORM_IGNORENONSPACE))
        return candidats[0];
    // The index may hold several logins that differ only by accents: the first
    // that passes the exact check, not only the first of them.
    for (uint32_t n : candidats)
        if (Contenu(n)->LoginUtilisateur.MemeValeurQue(ALogin))
            return n;
    return 0;
}

QString TXiUtilisateur::LibelleUtilisateur(uint32_t ANumero) const {
    const TypeUtilisateur* u = Contenu(ANumero);
    if (!u)
        return QString();
    if (!u->Nom.isEmpty())
        return SupprimerBlancsEtControles(QStringLiteral("%1 %2 %3").arg(u->Civilite, u->Nom, u->Prenom));
    return u->LoginUtilisateur.GetEnClair();
}

} // namespace vsm
