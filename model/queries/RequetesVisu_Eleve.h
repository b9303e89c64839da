#pragma once
// Every text shown about a student: his name in any of the name modes, his
// civility, address and contact details, birth, schooling, certificates,
// insurance, groups and subjects, and his social security number.

#include "core/containers/DynArray.h"
#include "core/containers/EnsembleCardinal.h"
#include "core/journal/ChainesRessources.h"
#include "model/queries/RequetesVisu_IndividuMessage.h"
#include "model/tables/decl/Eleves.h"
#include "model/tables/decl/MatieresEleves.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TParametresAnnee;
class TRequetesCoordonnees;
class TRequetesEleve;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TRequetesVisuEtablissement;
class TRequetesVisuRegimes;
class TRequetesVisuVille;
class TXiCompagnieAssurance;
class TXiEleve;
class TXiExamenScolaire;
class TXiGroupe;
class TXiJeuCoefficient;
class TXiMatiere;
class TXiMEF;
class TXiMotifDeSortie;
class TXiMutuelle;
class TXiPays;
class TXiPeriodeNotation;
class TXiProvenance;
class TXiRaisonNonCotisationMutuelle;
class TXiRelationMatiereEleve;
class TXiStatutEleve;
struct TypeInfosAdresse;
struct TypeInfosTelephone;
struct TypeInfosWeb;

inline constexpr TChaineRessource RS_RequetesVisuEleve_Delivree{"RS_RequetesVisuEleve_Delivree", u"Délivrée"};
inline constexpr TChaineRessource RS_RequetesVisuEleve_NonDelivree{"RS_RequetesVisuEleve_NonDelivree",
                                                                   u"Non délivrée"};
inline constexpr TChaineRessource RS_RequetesVisuEleve_NonRenseigne{"RS_RequetesVisuEleve_NonRenseigne",
                                                                    u"Non renseigné"};
inline constexpr TChaineRessource RS_RequetesVisuEleve_ASSR1Et2{"RS_RequetesVisuEleve_ASSR1Et2",
                                                                u"de l'ASSR 1 et ASSR 2"};
inline constexpr TChaineRessource RS_RequetesVisuEleve_ASSR1{"RS_RequetesVisuEleve_ASSR1", u"de l'ASSR 1"};
inline constexpr TChaineRessource RS_RequetesVisuEleve_ASSR2{"RS_RequetesVisuEleve_ASSR2", u"de l'ASSR 2"};
inline constexpr TChaineRessource RS_RequetesVisuEleve_Aucune{"RS_RequetesVisuEleve_Aucune", u"Aucune"};
inline constexpr TChaineRessource RS_RequetesVisuEleve_Cotisation{"RS_RequetesVisuEleve_Cotisation", u"Cotisation"};
inline constexpr TChaineRessource RS_RequetesVisuEleve_PasDeCotisation{"RS_RequetesVisuEleve_PasDeCotisation",
                                                                       u"Pas de cotisation"};
inline constexpr TChaineRessource RS_RequetesVisuEleve_Standard{"RS_RequetesVisuEleve_Standard", u"Standard"};
inline constexpr TChaineRessource RS_RequetesVisuEleve_Majeur{"RS_RequetesVisuEleve_Majeur", u"Majeur"};
inline constexpr TChaineRessource RS_RequetesVisuEleve_Et{"RS_RequetesVisuEleve_Et", u"et"};

class TRequetesVisuEleve : public TRequetesVisu, public IRequetesVisuIndividuMessage {
    VSM_INTERFACES(TRequetesVisu, IRequetesVisuIndividuMessage)

public:
    TRequetesVisuEleve(TBaseXi* ABase, TParametresAnnee* AParametresAnnee, TXiEleve* AXiEleve,
                       TXiCompagnieAssurance* AXiCompagnieAssurance, TXiMutuelle* AXiMutuelle,
                       TXiRaisonNonCotisationMutuelle* AXiRaisonNonCotisationMutuelle,
                       TXiExamenScolaire* AXiExamenScolaire, TXiGroupe* AXiGroupe,
                       TXiJeuCoefficient* AXiJeuCoefficient, TXiMatiere* AXiMatiere, TXiMEF* AXiMEF,
                       TXiMotifDeSortie* AXiMotifDeSortie, TXiPays* AXiPays, TXiProvenance* AXiProvenance,
                       TXiRelationMatiereEleve* AXiRelationMatiereEleve, TXiStatutEleve* AXiStatutEleve,
                       TRequetesCoordonnees* ARequetesCoordonnees, TRequetesEleve* ARequetesEleve,
                       TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
                       TRequetesVisuEtablissement* ARequetesVisuEtablissement,
                       TRequetesVisuRegimes* ARequetesVisuRegimes, TRequetesVisuVille* ARequetesVisuVille,
                       TRequetesVisuCivilite* ARequetesVisuCivilite, TXiPeriodeNotation* AXiPeriodeNotation);

    // --- The recipient of a message or letter
    void Civilite(uint32_t AEleve, QString& ATexte) override;
    void NomEtPrenom(uint32_t AEleve, TypeModeNomEtPrenom AMode, QString& ATexte) override;
    void Adresse1(uint32_t AEleve, QString& ATexte) override;
    void Adresse2(uint32_t AEleve, QString& ATexte) override;
    void Adresse3(uint32_t AEleve, QString& ATexte) override;
    void Adresse4(uint32_t AEleve, QString& ATexte) override;
    void CodePostal(uint32_t AEleve, QString& ATexte) override;
    void Ville(uint32_t AEleve, QString& ATexte) override;
    void Departement(uint32_t AEleve, QString& ATexte) override;
    void Pays(uint32_t AEleve, QString& ATexte) override;

    // --- Names
    void FormaterNomEtPrenom(const TypeEleve& AEleve, int AMode, QString& ATexte) const;
    void PrenomFormate(const TypeEleve& AEleve, QString& ATexte) const;
    // "A, B et C" in the mode first formatted first name then name.
    void NomsDesEleves(const TCardinalDynArray& AEleves, QString& ATexte) const;

    // --- Birth and identity
    void Nationalite(uint32_t AEleve, QString& ATexte) const;
    void DateNaissance(uint32_t AEleve, QString& ATexte) const;
    void VilleNaissance(uint32_t AEleve, QString& ATexte) const;
    // "F" for a girl, else "G" (also for an unknown student).
    void LettreSexe(uint32_t AEleve, QString& ATexte) const;
    // "Majeur" from the eighteenth birthday on.
    void LibelleMajeur(uint32_t AEleve, QString& ATexte) const;
    void NumeroNational(uint32_t AEleve, QString& ATexte) const;
    void NumeroSecuriteSocialeFormate(uint32_t AEleve, bool AAvecCle, QString& ATexte) const;

    // --- Schooling
    void DateEntreeEtablissement(uint32_t AEleve, QString& ATexte) const;
    void DateSortieEtablissement(uint32_t AEleve, QString& ATexte) const;
    void LibelleMotifDeSortie(uint32_t AEleve, QString& ATexte) const;
    void LibelleProvenance(uint32_t AEleve, QString& ATexte) const;
    void DernierEtablissement(uint32_t AEleve, QString& ATexte) const;
    void EtablissementPrecedent(uint32_t AEleve, QString& ATexte) const;
    void NomClassePrecedente(uint32_t AEleve, QString& ATexte) const;
    void LibelleMEF(uint32_t AEleve, bool ACode, QString& ATexte) const;
    void LibelleMEFPrecedent(uint32_t AEleve, QString& ATexte) const;
    void LibelleStatut(uint32_t AEleve, QString& ATexte) const;
    void LibelleStatutScolarite(uint32_t AEleve, bool APrecedente, QString& ATexte) const;
    void MarqueRedoublant(uint32_t AEleve, QString& ATexte) const;
    void LibelleRegime(uint32_t AEleve, QString& ATexte) const;
    void LibelleRegimeSortie(uint32_t AEleve, QString& ATexte) const;
    void LibelleExamenScolaire(uint32_t AEleve, QString& ATexte) const;
    void LibelleJeuCoefficient(uint32_t AEleve, uint32_t APeriodeNotation, QString& ATexte) const;

    // --- Certificates and insurance
    void LibelleASSR1(uint32_t AEleve, QString& ATexte) const;
    void LibelleASSR2(uint32_t AEleve, QString& ATexte) const;
    void LibellePSC1(uint32_t AEleve, QString& ATexte) const;
    // "Aucune" when neither certificate was delivered (also for an unknown student).
    void LibelleASSR(uint32_t AEleve, QString& ATexte) const;
    void CompagnieAssurance(uint32_t AEleve, QString& ATexte) const;
    void PoliceAssurance(uint32_t AEleve, QString& ATexte) const;
    void Mutuelle(uint32_t AEleve, QString& ATexte) const;
    void LibelleCotisationMutuelle(uint32_t AEleve, bool AAvecRaison, QString& ATexte) const;
    void RaisonNonCotisationMutuelle(uint32_t AEleve, QString& ATexte) const;

    // --- Boarding
    void NumeroChambre(uint32_t AEleve, QString& ATexte) const;
    void Dortoir(uint32_t AEleve, QString& ATexte) const;
    void IdentifiantSelf(uint32_t AEleve, QString& ATexte) const;

    // --- Contact details
    // AMode 0: as stored; 1 and 2: the two grouped forms of the contact details.
    void TelephonePortable(uint32_t AEleve, uint8_t AMode, QString& ATexte) const;
    void IndicatifTelephonePortable(uint32_t AEleve, QString& ATexte) const;
    void Email(uint32_t AEleve, QString& ATexte) const;
    void InfosAdresse(uint32_t AEleve, TypeInfosAdresse& AInfos) const;
    void InfosTelephone(uint32_t AEleve, TypeInfosTelephone& AInfos) const;
    void InfosWeb(uint32_t AEleve, TypeInfosWeb& AInfos) const;

    // --- Groups and subjects
    void NomsDesGroupesDEleve(uint32_t AEleve, bool ANomTEV, TDateTime ADebut, TDateTime AFin,
                              QString& ATexte) const;
    // The last date in the group or class, empty when there is none or, with
    // AHorsFinAnnee, when it is the school year's end.
    void DateSortieDeGroupeFormatee(uint32_t AEleve, uint32_t AGroupe, bool AHorsFinAnnee, const QString& AFormat,
                                    QString& ATexte) const;
    void DateSortieDeClasseFormatee(uint32_t AEleve, uint32_t AClasse, bool AHorsFinAnnee, const QString& AFormat,
                                    QString& ATexte) const;
    void LibellesMatieresDEleve(uint32_t AEleve, TypeGenreAnnee AGenreAnnee, uint32_t AOrdre, QString& ATexte) const;
    void LibelleMatiereDeRang(uint32_t AEleve, TypeGenreAnnee AGenreAnnee, bool ACode, uint32_t AOrdre,
                              QString& ATexte) const;
    void LibellesMatieresSauf(uint32_t AEleve, const TypeEnsembleCardinal& AOrdres, TypeGenreAnnee AGenreAnnee,
                              bool ACode, QString& ATexte) const;

private:
    bool Lire(uint32_t AEleve, TypeEleve& AArticle) const;
    void LibelleCertificat(Type3Etats AEtat, QString& ATexte) const;
    void DateFormatee(TDateTime ADate, bool AHorsFinAnnee, const QString& AFormat, QString& ATexte) const;
    void TexteMatiere(uint32_t AMatiere, bool ACode, QString& ATexte) const;

    TParametresAnnee* FParametresAnnee;
    TXiEleve* FXiEleve;
    TXiCompagnieAssurance* FXiCompagnieAssurance;
    TXiMutuelle* FXiMutuelle;
    TXiRaisonNonCotisationMutuelle* FXiRaisonNonCotisationMutuelle;
    TXiExamenScolaire* FXiExamenScolaire;
    TXiGroupe* FXiGroupe;
    TXiJeuCoefficient* FXiJeuCoefficient;
    TXiMatiere* FXiMatiere;
    TXiMEF* FXiMEF;
    TXiMotifDeSortie* FXiMotifDeSortie;
    TXiPays* FXiPays;
    TXiProvenance* FXiProvenance;
    TXiRelationMatiereEleve* FXiRelationMatiereEleve;
    TXiStatutEleve* FXiStatutEleve;
    TRequetesCoordonnees* FRequetesCoordonnees;
    TRequetesEleve* FRequetesEleve;
    TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
    TRequetesVisuEtablissement* FRequetesVisuEtablissement;
    TRequetesVisuRegimes* FRequetesVisuRegimes;
    TRequetesVisuVille* FRequetesVisuVille;
    TRequetesVisuCivilite* FRequetesVisuCivilite;
    TXiPeriodeNotation* FXiPeriodeNotation;
};

} // namespace vsm
