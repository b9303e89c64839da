#pragma once
// The establishments the base manages (the main one and the secondary ones):
// the establishment each entry stands for, its contact details, national
// number, name, education authority and e-mail.

#include "model/queries/Requetes_Etablissement.h"
#include "model/tables/decl/Etablissements.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiCoordonnees;
class TXiEtablissement;
class TXiEtablissementBase;

class TRequetesEtablissementBase : public TRequetesXi {
public:
    TRequetesEtablissementBase(TBaseXi* ABase, TXiEtablissement* AXiEtablissement,
                               TXiEtablissementBase* AXiEtablissementBase, TXiCoordonnees* AXiCoordonnees,
                               TRequetesCoordonnees* ARequetesCoordonnees,
                               TRequetesEtablissement* ARequetesEtablissement);

    // True when the entry exists and names an existing establishment, whose
    // record AEtablissement then receives.
    bool LireEtablissement(uint32_t AEtablissementBase, TypeEtablissement& AEtablissement) const;
    // The same; on success ANumero receives the establishment's number, else
    // it keeps the value passed in.
    bool LireEtablissementEtNumero(uint32_t AEtablissementBase, uint32_t& ANumero,
                                   TypeEtablissement& AEtablissement) const;
    // 0 unless the entry and its establishment exist.
    uint32_t GetNumeroEtablissement(uint32_t AEtablissementBase) const;

    // Those of the entry's establishment number, even when that establishment
    // is gone (then the empty contact details); everything empty and 0 when
    // the entry does not exist.
    void LireCoordonneesEtablissement(uint32_t AEtablissementBase, TypeCoordonneesEtablissement& ACoordonnees) const;
    void LireInfosAdresse(uint32_t AEtablissementBase, TypeInfosAdresse& AInfos) const;
    void LireInfosTelephone(uint32_t AEtablissementBase, TypeInfosTelephoneEtablissement& AInfos) const;
    void LireInfosWeb(uint32_t AEtablissementBase, TypeInfosWeb& AInfos) const;

    void NumeroRNE(uint32_t AEtablissementBase, QString& ATexte) const;
    void NumeroRNEDeRang(TypeRangEtablissement ARang, QString& ATexte) const;
    void NumeroRNEPrincipal(QString& ATexte) const;
    // Empty texts when the base has no main establishment.
    void NomEtablissementPrincipal(QString& ATexte) const;
    void AcademieEtablissementPrincipal(QString& ATexte) const;
    void EmailEtablissementPrincipal(QString& ATexte) const;

private:
    TXiEtablissement* FXiEtablissement;
    TXiEtablissementBase* FXiEtablissementBase;
    [[maybe_unused]] TXiCoordonnees* FXiCoordonnees;
    TRequetesCoordonnees* FRequetesCoordonnees;
    TRequetesEtablissement* FRequetesEtablissement;
};

} // namespace vsm
