#include "model/queries/Requetes_Coordonnees.h"

#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/decl/Lieux.h"

namespace vsm {

TRequetesCoordonnees::TRequetesCoordonnees(TBaseXi* ABase, TXiCoordonnees* AXiCoordonnees, TXiVille* AXiVille,
                                           TXiPays* AXiPays, TXiDepartement* AXiDepartement)
    : TRequetesXi(ABase), FXiCoordonnees(AXiCoordonnees), FXiVille(AXiVille), FXiPays(AXiPays),
      FXiDepartement(AXiDepartement) {}

bool TRequetesCoordonnees::Lire(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const {
    if (FXiCoordonnees->LireArticleSiExiste(ANumero, ACoordonnees))
        return true;
    // The tolerant read gives a cleared record; the table's own empty article
    // is the one that accepts paper mail.
    FXiCoordonnees->InitialiserArticle(ACoordonnees);
    return false;
}

void TRequetesCoordonnees::LireInfosAdresse(uint32_t ANumero, TypeInfosAdresse& AInfos) const {
    AInfos = TypeInfosAdresse();
    TypeCoordonnees c;
    const bool existe = Lire(ANumero, c);
    AInfos.Adresse1 = c.Adresse1;
    AInfos.Adresse2 = c.Adresse2;
    AInfos.Adresse3 = c.Adresse3;
    AInfos.Adresse4 = c.Adresse4;
    AInfos.CodePostal = c.CodePostal;
    AInfos.NumeroVille = c.NumeroVille;
    AInfos.NumeroPays = c.NumeroPays;
    AInfos.AdressePrivee = c.AdressePrivee;
    AInfos.CourrierPapierAutorise = c.CourrierPapierAutorise;
    if (!existe)
        return;
    AInfos.NumeroDepartement = FXiCoordonnees->GetNumeroDepartementEffectif(ANumero);
    TypeVille v;
    if (FXiVille->LireArticleSiExiste(c.NumeroVille, v))
        AInfos.Ville = v.Libelle;
    TypePays p;
    if (FXiPays->LireArticleSiExiste(c.NumeroPays, p))
        AInfos.Pays = p.Nom;
    TypeDepartement d;
    if (FXiDepartement->LireArticleSiExiste(AInfos.NumeroDepartement, d))
        AInfos.CodeDepartement = d.Code;
}

void TRequetesCoordonnees::LireInfosTelephone(uint32_t ANumero, TypeInfosTelephone& AInfos) const {
    AInfos = TypeInfosTelephone();
    TypeCoordonnees c;
    Lire(ANumero, c);
    AInfos.TelephoneFixe = c.TelephoneFixe;
    AInfos.IndicatifTelPortable = c.TelephonePortable.Indicatif;
    AInfos.NumeroTelPortable = c.TelephonePortable.Numero;
    AInfos.AutreTelephone = c.AutreTelephone;
    AInfos.SMSAutorise = c.SMSAutorise;
}

void TRequetesCoordonnees::LireInfosWeb(uint32_t ANumero, TypeInfosWeb& AInfos) const {
    AInfos = TypeInfosWeb();
    TypeCoordonnees c;
    Lire(ANumero, c);
    AInfos.Email = c.Email;
    AInfos.SiteInternet = c.SiteInternet;
    AInfos.EMailAutorise = c.EmailAutorise;
}

} // namespace vsm
