#include "model/queries/Requetes_Etablissement.h"

#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/decl/Lieux.h"
#include "platform/rtl/ComparaisonLocale.h"

#include <span>
#include <vector>

namespace vsm {

TRequetesEtablissement::TRequetesEtablissement(TBaseXi* ABase, TXiEtablissement* AXiEtablissement,
                                               TXiCoordonnees* AXiCoordonnees, TXiVille* AXiVille, TXiPays* AXiPays,
                                               TXiDepartement* AXiDepartement,
                                               TRequetesCoordonnees* ARequetesCoordonnees)
    : TRequetesXi(ABase), FXiEtablissement(AXiEtablissement), FXiCoordonnees(AXiCoordonnees), FXiVille(AXiVille),
      FXiPays(AXiPays), FXiDepartement(AXiDepartement), FRequetesCoordonnees(ARequetesCoordonnees) {}

void TRequetesEtablissement::Coordonnees(uint32_t ANumeroCoordonnees, TypeCoordonneesEtablissement& ACoordonnees) const {
    TypeCoordonnees c;
    FRequetesCoordonnees->Lire(ANumeroCoordonnees, c);
    ACoordonnees = TypeCoordonneesEtablissement();
    ACoordonnees.Adresse1 = c.Adresse1;
    ACoordonnees.Adresse2 = c.Adresse2;
    ACoordonnees.Adresse3 = c.Adresse3;
    ACoordonnees.Adresse4 = c.Adresse4;
    ACoordonnees.CodePostal = c.CodePostal;
    ACoordonnees.NumeroVille = c.NumeroVille;
    ACoordonnees.NumeroDepartement = c.NumeroDepartement;
    ACoordonnees.NumeroPays = c.NumeroPays;
    ACoordonnees.TelSecretariat = c.TelephoneFixe;
    ACoordonnees.TelScolarite = c.TelephonePortable.Numero;
    ACoordonnees.Fax = c.AutreTelephone;
    ACoordonnees.SiteInternet = c.SiteInternet;
    ACoordonnees.EMail = c.Email;
}

uint32_t TRequetesEtablissement::NumeroCoordonnees(uint32_t AEtablissement) const {
    TypeEtablissement e;
    FXiEtablissement->LireArticleSiExiste(AEtablissement, e);
    return e.NumeroCoordonnees;
}

void TRequetesEtablissement::CoordonneesEtablissementVides(TypeCoordonneesEtablissement& ACoordonnees) const {
    Coordonnees(0, ACoordonnees);
}

void TRequetesEtablissement::LireCoordonneesEtablissement(uint32_t AEtablissement,
                                                          TypeCoordonneesEtablissement& ACoordonnees) const {
    Coordonnees(NumeroCoordonnees(AEtablissement), ACoordonnees);
}

void TRequetesEtablissement::LireInfosAdresse(uint32_t AEtablissement, TypeInfosAdresse& AInfos) const {
    FRequetesCoordonnees->LireInfosAdresse(NumeroCoordonnees(AEtablissement), AInfos);
}

void TRequetesEtablissement::LireInfosTelephone(uint32_t AEtablissement,
                                                TypeInfosTelephoneEtablissement& AInfos) const {
    TypeCoordonneesEtablissement c;
    LireCoordonneesEtablissement(AEtablissement, c);
    AInfos.TelSecretariat = c.TelSecretariat;
    AInfos.TelScolarite = c.TelScolarite;
    AInfos.Fax = c.Fax;
}

void TRequetesEtablissement::LireInfosWeb(uint32_t AEtablissement, TypeInfosWeb& AInfos) const {
    FRequetesCoordonnees->LireInfosWeb(NumeroCoordonnees(AEtablissement), AInfos);
}

void TRequetesEtablissement::GetEtablissementsDeVille(uint32_t ANumeroVille, TCardinalDynArray& AEtablissements) const {
    std::vector<uint32_t> trouves;
    TypeInfosAdresse a;
    for (const uint32_t n : FXiEtablissement->Numeros()) {
        LireInfosAdresse(n, a);
        if (a.NumeroVille == ANumeroVille)
            trouves.push_back(n);
    }
    AEtablissements = TCardinalDynArray(std::span<const uint32_t>(trouves));
}

int32_t TRequetesEtablissement::NombreEtablissementsDeVille(uint32_t ANumeroVille) const {
    TCardinalDynArray etablissements;
    GetEtablissementsDeVille(ANumeroVille, etablissements);
    return etablissements.Length();
}

uint32_t TRequetesEtablissement::ChercherEtablissement(const QString& ANumeroRNE, const QString& ANom,
                                                       uint32_t ANumeroVille) const {
    return ChercherEtablissementParLibelleVille(ANumeroRNE, ANom, FXiVille->GetLibelle(ANumeroVille));
}

uint32_t TRequetesEtablissement::ChercherEtablissementParLibelleVille(const QString& ANumeroRNE, const QString& ANom,
                                                                      const QString& AVille) const {
    if (!ANumeroRNE.isEmpty())
        return FXiEtablissement->GetNumeroParRNE(ANumeroRNE);
    if (ANom.isEmpty() || AVille.isEmpty())
        return 0;
    TypeInfosAdresse a;
    for (const uint32_t n : FXiEtablissement->NumerosParNom(ANom)) {
        LireInfosAdresse(n, a);
        if (AnsiSameText(a.Ville, AVille))
            return n;
    }
    return 0;
}

} // namespace vsm
