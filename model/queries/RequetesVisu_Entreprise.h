#pragma once
// The texts of a company: its name (told apart from namesakes by address and
// town on request), contact details, registration numbers, insurance, trades,
// professional domain, comment, and the same details of its head office.
// Most texts also exist for a company record already read.

#include "model/tables/decl/Entreprises.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesVisuCoordonnees;
class TRequetesVisuDomaineProfessionnel;
class TRequetesVisuMetier;
class TRequetesVisuSiegeSocial;
class TXiCompagnieAssurance;
class TXiEntreprise;
class TXiRelationEntrepriseMetier;

class TRequetesVisuEntreprise : public TRequetesXi {
public:
    TRequetesVisuEntreprise(TBaseXi* ABase, TXiEntreprise* AXiEntreprise,
                            TRequetesVisuSiegeSocial* ARequetesVisuSiegeSocial,
                            TXiCompagnieAssurance* AXiCompagnieAssurance, TRequetesVisuMetier* ARequetesVisuMetier,
                            TXiRelationEntrepriseMetier* AXiRelationEntrepriseMetier,
                            TRequetesVisuDomaineProfessionnel* ARequetesVisuDomaineProfessionnel,
                            TRequetesVisuCoordonnees* ARequetesVisuCoordonnees);

    // With AAvecPrecision, a name other companies share is followed by
    // " - " and the one-line address, then " - " and the town (each when not empty).
    void RaisonSociale(uint32_t AEntreprise, bool AAvecPrecision, QString& ATexte) const;
    void RaisonSociale(const TypeEntreprise& AEntreprise, bool AAvecPrecision, QString& ATexte) const;
    // The four address lines, each followed by one blank but the last.
    void AdresseEnUneLigne(uint32_t AEntreprise, QString& ATexte) const;
    void AdresseEnUneLigne(const TypeEntreprise& AEntreprise, QString& ATexte) const;
    void Adresse1(uint32_t AEntreprise, QString& ATexte) const;
    void Adresse1(const TypeEntreprise& AEntreprise, QString& ATexte) const;
    void Adresse2(uint32_t AEntreprise, QString& ATexte) const;
    void Adresse2(const TypeEntreprise& AEntreprise, QString& ATexte) const;
    void Adresse3(uint32_t AEntreprise, QString& ATexte) const;
    void Adresse3(const TypeEntreprise& AEntreprise, QString& ATexte) const;
    void Adresse4(uint32_t AEntreprise, QString& ATexte) const;
    void Adresse4(const TypeEntreprise& AEntreprise, QString& ATexte) const;
    void CodePostal(uint32_t AEntreprise, QString& ATexte) const;
    void CodePostal(const TypeEntreprise& AEntreprise, QString& ATexte) const;
    void Ville(uint32_t AEntreprise, QString& ATexte) const;
    void Ville(const TypeEntreprise& AEntreprise, QString& ATexte) const;
    void Pays(uint32_t AEntreprise, QString& ATexte) const;
    void Pays(const TypeEntreprise& AEntreprise, QString& ATexte) const;
    void TelephoneFixe(uint32_t AEntreprise, bool AFormate, QString& ATexte) const;
    void TelephoneFixe(const TypeEntreprise& AEntreprise, bool AFormate, QString& ATexte) const;
    void AutreTelephone(uint32_t AEntreprise, bool AFormate, QString& ATexte) const;
    void AutreTelephone(const TypeEntreprise& AEntreprise, bool AFormate, QString& ATexte) const;
    // AMode 0: as stored; 1: grouped by pairs; 2: grouped, with the country code.
    void TelephonePortable(uint32_t AEntreprise, uint8_t AMode, QString& ATexte) const;
    void TelephonePortable(const TypeEntreprise& AEntreprise, uint8_t AMode, QString& ATexte) const;
    void Email(uint32_t AEntreprise, QString& ATexte) const;
    void Email(const TypeEntreprise& AEntreprise, QString& ATexte) const;
    // Without AAvecRetourChariot, each CR LF pair becomes one blank.
    void Commentaire(uint32_t AEntreprise, bool AAvecRetourChariot, QString& ATexte) const;
    void Commentaire(const TypeEntreprise& AEntreprise, bool AAvecRetourChariot, QString& ATexte) const;
    void NoSIRET(uint32_t AEntreprise, QString& ATexte) const;
    void NoSIRET(const TypeEntreprise& AEntreprise, QString& ATexte) const;
    void NoAPE(uint32_t AEntreprise, QString& ATexte) const;
    void NoAPE(const TypeEntreprise& AEntreprise, QString& ATexte) const;
    void NoURSSAF(uint32_t AEntreprise, QString& ATexte) const;
    void NoURSSAF(const TypeEntreprise& AEntreprise, QString& ATexte) const;
    void PoliceAssurance(uint32_t AEntreprise, QString& ATexte) const;
    void PoliceAssurance(const TypeEntreprise& AEntreprise, QString& ATexte) const;
    void CompagnieAssurance(uint32_t AEntreprise, QString& ATexte) const;
    void CompagnieAssurance(const TypeEntreprise& AEntreprise, QString& ATexte) const;
    bool Hebergement(uint32_t AEntreprise) const;
    void DomaineProfessionnel(uint32_t AEntreprise, QString& ATexte) const;
    // The labels of the company's trades, by trade number.
    void Metiers(uint32_t AEntreprise, QString& ATexte) const;

    // --- The company's head office; every text is empty without one.
    void NomSiegeSocial(uint32_t AEntreprise, QString& ATexte) const;
    void SiegeAdresse1(uint32_t AEntreprise, QString& ATexte) const;
    void SiegeAdresse2(uint32_t AEntreprise, QString& ATexte) const;
    void SiegeAdresse3(uint32_t AEntreprise, QString& ATexte) const;
    void SiegeAdresse4(uint32_t AEntreprise, QString& ATexte) const;
    void SiegeCodePostal(uint32_t AEntreprise, QString& ATexte) const;
    void SiegeVille(uint32_t AEntreprise, QString& ATexte) const;
    void SiegePays(uint32_t AEntreprise, QString& ATexte) const;
    void SiegeTelephoneFixe(uint32_t AEntreprise, bool AFormate, QString& ATexte) const;
    void SiegeTelephonePortable(uint32_t AEntreprise, uint8_t AMode, QString& ATexte) const;
    void SiegeAutreTelephone(uint32_t AEntreprise, bool AFormate, QString& ATexte) const;
    void SiegeEmail(uint32_t AEntreprise, QString& ATexte) const;
    void SiegeNoSIRET(uint32_t AEntreprise, QString& ATexte) const;
    void SiegeNoURSSAF(uint32_t AEntreprise, QString& ATexte) const;
    void SiegeCompagnieAssurance(uint32_t AEntreprise, QString& ATexte) const;
    void SiegePoliceAssurance(uint32_t AEntreprise, QString& ATexte) const;

private:
    bool Lire(uint32_t AEntreprise, TypeEntreprise& AArticle) const;
    // The company's number from its record (0 for an empty record).
    uint32_t NumeroDe(const TypeEntreprise& AEntreprise) const;
    uint32_t Siege(uint32_t AEntreprise) const;

    TXiEntreprise* FXiEntreprise;
    TRequetesVisuSiegeSocial* FRequetesVisuSiegeSocial;
    TXiCompagnieAssurance* FXiCompagnieAssurance;
    TRequetesVisuMetier* FRequetesVisuMetier;
    TXiRelationEntrepriseMetier* FXiRelationEntrepriseMetier;
    TRequetesVisuDomaineProfessionnel* FRequetesVisuDomaineProfessionnel;
    TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
};

} // namespace vsm
