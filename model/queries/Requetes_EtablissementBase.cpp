#include "model/queries/Requetes_EtablissementBase.h"

#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"

namespace vsm {

TRequetesEtablissementBase::TRequetesEtablissementBase(TBaseXi* ABase, TXiEtablissement* AXiEtablissement,
                                                       TXiEtablissementBase* AXiEtablissementBase,
                                                       TXiCoordonnees* AXiCoordonnees,
                                                       TRequetesCoordonnees* ARequetesCoordonnees,
                                                       TRequetesEtablissement* ARequetesEtablissement)
    : TRequetesXi(ABase), FXiEtablissement(AXiEtablissement), FXiEtablissementBase(AXiEtablissementBase),
      FXiCoordonnees(AXiCoordonnees), FRequetesCoordonnees(ARequetesCoordonnees),
      FRequetesEtablissement(ARequetesEtablissement) {}

bool TRequetesEtablissementBase::LireEtablissement(uint32_t AEtablissementBase,
                                                   TypeEtablissement& AEtablissement) const {
    uint32_t numero = 0;
    return LireEtablissementEtNumero(AEtablissementBase, numero, AEtablissement);
}

bool TRequetesEtablissementBase::LireEtablissementEtNumero(uint32_t AEtablissementBase, uint32_t& ANumero,
                                                           TypeEtablissement& AEtablissement) const {
    TypeEtablissementBase b;
    if (!FXiEtablissementBase->LireArticleSiExiste(AEtablissementBase, b)) {
        FXiEtablissement->LireArticleSiExiste(0, AEtablissement);
        return false;
    }
    if (!FXiEtablissement->LireArticleSiExiste(b.NumeroEtablissement, AEtablissement))
        return false;
    ANumero = b.NumeroEtablissement;
    return true;
}

uint32_t TRequetesEtablissementBase::GetNumeroEtablissement(uint32_t AEtablissementBase) const {
    TypeEtablissementBase b;
    if (FXiEtablissementBase->LireArticleSiExiste(AEtablissementBase, b) &&
        FXiEtablissement->ExisteArticle(b.NumeroEtablissement))
        return b.NumeroEtablissement;
    return 0;
}

void TRequetesEtablissementBase::LireCoordonneesEtablissement(uint32_t AEtablissementBase,
                                                              TypeCoordonneesEtablissement& ACoordonnees) const {
    TypeEtablissementBase b;
    if (FXiEtablissementBase->LireArticleSiExiste(AEtablissementBase, b))
        FRequetesEtablissement->LireCoordonneesEtablissement(b.NumeroEtablissement, ACoordonnees);
    else
        ACoordonnees = TypeCoordonneesEtablissement();
}

void TRequetesEtablissementBase::LireInfosAdresse(uint32_t AEtablissementBase, TypeInfosAdresse& AInfos) const {
    TypeEtablissement e;
    const bool lu = LireEtablissement(AEtablissementBase, e);
    FRequetesCoordonnees->LireInfosAdresse(lu ? e.NumeroCoordonnees : 0, AInfos);
}

void TRequetesEtablissementBase::LireInfosTelephone(uint32_t AEtablissementBase,
                                                    TypeInfosTelephoneEtablissement& AInfos) const {
    FRequetesEtablissement->LireInfosTelephone(GetNumeroEtablissement(AEtablissementBase), AInfos);
}

void TRequetesEtablissementBase::LireInfosWeb(uint32_t AEtablissementBase, TypeInfosWeb& AInfos) const {
    FRequetesEtablissement->LireInfosWeb(GetNumeroEtablissement(AEtablissementBase), AInfos);
}

void TRequetesEtablissementBase::NumeroRNE(uint32_t AEtablissementBase, QString& ATexte) const {
    ATexte.clear();
    TypeEtablissement e;
    if (LireEtablissement(AEtablissementBase, e))
        ATexte = e.NumeroRNE;
}

void TRequetesEtablissementBase::NumeroRNEDeRang(TypeRangEtablissement ARang, QString& ATexte) const {
    NumeroRNE(FXiEtablissementBase->GetNumeroParRang(ARang), ATexte);
}

void TRequetesEtablissementBase::NumeroRNEPrincipal(QString& ATexte) const {
    NumeroRNEDeRang(Et_Principal, ATexte);
}

void TRequetesEtablissementBase::NomEtablissementPrincipal(QString& ATexte) const {
    ATexte.clear();
    TypeEtablissement e;
    if (LireEtablissement(FXiEtablissementBase->GetNumeroEtablissementPrincipal(), e))
        ATexte = e.Nom;
}

void TRequetesEtablissementBase::AcademieEtablissementPrincipal(QString& ATexte) const {
    ATexte.clear();
    TypeEtablissement e;
    if (LireEtablissement(FXiEtablissementBase->GetNumeroEtablissementPrincipal(), e))
        ATexte = e.Academie;
}

void TRequetesEtablissementBase::EmailEtablissementPrincipal(QString& ATexte) const {
    ATexte.clear();
    const uint32_t principal = FXiEtablissementBase->GetNumeroEtablissementPrincipal();
    if (principal == 0)
        return;
    TypeCoordonneesEtablissement c;
    LireCoordonneesEtablissement(principal, c);
    ATexte = c.EMail;
}

} // namespace vsm
