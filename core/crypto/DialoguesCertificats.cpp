#include "core/crypto/DialoguesCertificats.h"

#include "core/crypto/Hexa.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/DialoguesSimples.h"

namespace vsm {

namespace {

QString Date(double AJour) { return AJour ? FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), AJour) : QString(); }

QString Roles(ICertificat* ACertificat) {
    const TypeRolesCertificat roles = ACertificat->GetRoles();
    QStringList textes;
    if (roles.Contient(RC_AuthentificationClient))
        textes << QStringLiteral("Authentification du client");
    if (roles.Contient(RC_AuthentificationServeur))
        textes << QStringLiteral("Authentification du serveur");
    return textes.join(QStringLiteral(", "));
}

} // namespace

void AfficherCertificat(ICertificat* ACertificat, QWidget* AParent) {
    if (!ACertificat || !ACertificat->Contexte())
        return;
    const TypeEmpreinteSha1 empreinte = ACertificat->GetEmpreinteSha1();
    vcl::AfficherProprietes(AParent, QStringLiteral("Certificat"),
                            {
                                {QStringLiteral("Délivré à"), ACertificat->GetNom(CERT_X500_NAME_STR)},
                                {QStringLiteral("Délivré par"), NomEmetteurCertificat(ACertificat, CERT_X500_NAME_STR)},
                                {QStringLiteral("Valide du"), Date(ACertificat->GetDebutValidite())},
                                {QStringLiteral("Valide jusqu'au"), Date(ACertificat->GetFinValidite())},
                                {QStringLiteral("Rôles"), Roles(ACertificat)},
                                {QStringLiteral("Empreinte numérique"),
                                 BinaireEnHexa(empreinte.Valeur.data(), qsizetype(empreinte.Valeur.size()))},
                            });
}

IPtr<ICertificat> ChoisirCertificat(IMagasinCertificats* AMagasin, QWidget* AParent) {
    if (!AMagasin)
        return {};
    const QList<IPtr<ICertificat>> certificats = AMagasin->ListerCertificats();
    QList<QStringList> lignes;
    for (const IPtr<ICertificat>& c : certificats)
        lignes.append({c->GetNom(CERT_SIMPLE_NAME_STR), NomEmetteurCertificat(c.get(), CERT_SIMPLE_NAME_STR),
                       Roles(c.get()), Date(c->GetFinValidite())});
    const int choix = vcl::ChoisirLigne(AParent, QStringLiteral("Sélectionner un certificat"),
                                        {QStringLiteral("Délivré à"), QStringLiteral("Délivré par"),
                                         QStringLiteral("Rôles"), QStringLiteral("Date d'expiration")},
                                        lignes);
    return choix < 0 ? IPtr<ICertificat>() : certificats[choix];
}

} // namespace vsm
