#pragma once
// The texts of a teacher: name in any mode, lists of teachers with their
// disciplines, identity and career, the subjects taught, contact details,
// login and password texts and the rights profile. A teacher keeps his first
// name in one text, which no mode splits nor reformats.

#include "model/queries/RequetesVisu_IndividuMessage.h"
#include "model/tables/decl/Professeurs.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace vsm {

class TRequetesAuthentifiantProfesseur;
class TRequetesEquipePedagogique;
class TRequetesVisuAuthentifiant;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuProfils;
class TXiAutorisationProfesseur;
class TXiDiscipline;
class TXiEtablissement;
class TXiGrade;
class TXiMatiere;
class TXiModaliteAffectation;
class TXiModaliteService;
class TXiProfesseur;
class TXiVille;

class TRequetesVisuProfesseur : public TRequetesVisu, public IRequetesVisuIndividuMessage {
    VSM_INTERFACES(TRequetesVisu, IRequetesVisuIndividuMessage)

public:
    TRequetesVisuProfesseur(TBaseXi* ABase, TXiProfesseur* AXiProfesseur, TXiDiscipline* AXiDiscipline,
                            TXiEtablissement* AXiEtablissement, TXiGrade* AXiGrade, TXiMatiere* AXiMatiere,
                            TXiModaliteService* AXiModaliteService, TXiModaliteAffectation* AXiModaliteAffectation,
                            TXiVille* AXiVille, TRequetesAuthentifiantProfesseur* ARequetesAuthentifiantProfesseur,
                            TRequetesEquipePedagogique* ARequetesEquipePedagogique,
                            TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
                            TRequetesVisuCivilite* ARequetesVisuCivilite,
                            TRequetesVisuInspecteurPedagogique* ARequetesVisuInspecteurPedagogique,
                            TRequetesVisuAuthentifiant* ARequetesVisuAuthentifiant,
                            TRequetesVisuProfils* ARequetesVisuProfils,
                            TXiAutorisationProfesseur* AXiAutorisationProfesseur);

    // --- The recipient of a letter or message
    void Civilite(uint32_t AProfesseur, QString& ATexte) override;
    void NomEtPrenom(uint32_t AProfesseur, TypeModeNomEtPrenom AMode, QString& ATexte) override;
    void Adresse1(uint32_t AProfesseur, QString& ATexte) override;
    void Adresse2(uint32_t AProfesseur, QString& ATexte) override;
    void Adresse3(uint32_t AProfesseur, QString& ATexte) override;
    void Adresse4(uint32_t AProfesseur, QString& ATexte) override;
    void CodePostal(uint32_t AProfesseur, QString& ATexte) override;
    void Ville(uint32_t AProfesseur, QString& ATexte) override;
    // The department's code.
    void Departement(uint32_t AProfesseur, QString& ATexte) override;
    void Pays(uint32_t AProfesseur, QString& ATexte) override;

    // --- Names
    void NomEtPrenom(const TypeProfesseur& AProfesseur, int AMode, QString& ATexte) const;
    void Nom(uint32_t AProfesseur, QString& ATexte) const;
    void Prenom(uint32_t AProfesseur, QString& ATexte) const;
    void NomAvecCiviliteEtPrenom(uint32_t AProfesseur, bool AAvecCivilite, bool AAvecPrenom, QString& ATexte) const;
    void AbreviationNom(uint32_t AProfesseur, QString& ATexte) const;
    void NomJeuneFille(uint32_t AProfesseur, QString& ATexte) const;
    void NomJeuneFille(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    void NumeroInsee(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    void NUMEN(uint32_t AProfesseur, QString& ATexte) const;
    void NUMEN(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    void Diplome(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    // The names in the mode joined by ASeparateur, each followed by its
    // discipline in brackets when asked; sorted by name and first name first
    // when ATrier is on (then unknown numbers are dropped). An unknown teacher
    // left in the list has an empty name but still brings its separator.
    void NomsDeListe(std::span<const uint32_t> AProfesseurs, bool AAvecDiscipline, bool ATrier,
                     const QString& ASeparateur, int AMode, QString& ATexte) const;

    // --- Career and identity; a date of 0 gives the empty text
    void DateNaissance(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    void DateGrade(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    void DateEntreeEchelon(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    void DateAffectation(uint32_t AProfesseur, QString& ATexte) const;
    void DateAffectation(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    void DateInspection(uint32_t AProfesseur, QString& ATexte) const;
    void DateInspection(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    void VilleNaissance(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    void Grade(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    void ModaliteService(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    void ModaliteAffectation(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    // Empty when 0.
    void EchelonGrade(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    // Two decimals, with the decimal separator of the settings.
    void NoteInspection(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    void Inspecteur(const TypeProfesseur& AProfesseur, int AMode, QString& ATexte) const;
    // "name   label" of the discipline (three blanks); empty without one.
    void Discipline(uint32_t AProfesseur, QString& ATexte) const;
    void Discipline(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    void DisciplineRecrutement(const TypeProfesseur& AProfesseur, QString& ATexte) const;
    // The labels of the subjects the teacher teaches (in a class, or anywhere
    // for 0), by subject number, joined by ", ".
    void Matieres(uint32_t AProfesseur, QString& ATexte) const;
    void MatieresDansClasse(uint32_t AProfesseur, uint32_t AClasse, QString& ATexte) const;
    // The profile's label; for an unknown teacher, the first predefined profile's.
    void Profil(uint32_t AProfesseur, QString& ATexte) const;

    // --- Contact details
    void TelephoneFixe(uint32_t AProfesseur, bool AFormate, QString& ATexte) const;
    // AMode 0: as stored; 1: grouped; 2: grouped with the prefix.
    void TelephonePortable(uint32_t AProfesseur, uint8_t AMode, QString& ATexte) const;
    void IndicatifTelephonePortable(uint32_t AProfesseur, QString& ATexte) const;
    // The mobile's country code, unless AToujours is off and there is no mobile.
    void IndicatifSiPortable(uint32_t AProfesseur, bool AToujours, QString& ATexte) const;
    void Email(uint32_t AProfesseur, QString& ATexte) const;

    // --- Credentials; empty (or False) for an unknown teacher
    void Login(uint32_t AProfesseur, QString& ATexte) const;
    void LoginENT(uint32_t AProfesseur, QString& ATexte) const;
    void LoginCAS(uint32_t AProfesseur, QString& ATexte) const;
    bool MotDePasseMasque(uint32_t AProfesseur) const;
    // "*****" when AMasquer is on and the credential hides its password.
    void MotDePasse(uint32_t AProfesseur, bool AMasquer, QString& ATexte) const;

private:
    bool Lire(uint32_t AProfesseur, TypeProfesseur& AArticle) const;
    void TexteDiscipline(uint32_t ADiscipline, QString& ATexte) const;

    TXiProfesseur* FXiProfesseur;
    TXiDiscipline* FXiDiscipline;
    [[maybe_unused]] TXiEtablissement* FXiEtablissement;
    TXiGrade* FXiGrade;
    TXiMatiere* FXiMatiere;
    TXiModaliteService* FXiModaliteService;
    TXiModaliteAffectation* FXiModaliteAffectation;
    TXiVille* FXiVille;
    TRequetesAuthentifiantProfesseur* FRequetesAuthentifiantProfesseur;
    TRequetesEquipePedagogique* FRequetesEquipePedagogique;
    TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
    TRequetesVisuCivilite* FRequetesVisuCivilite;
    TRequetesVisuInspecteurPedagogique* FRequetesVisuInspecteurPedagogique;
    TRequetesVisuAuthentifiant* FRequetesVisuAuthentifiant;
    TRequetesVisuProfils* FRequetesVisuProfils;
    // Only to find the first predefined profile.
    TXiAutorisationProfesseur* FXiAutorisationProfesseur;
};

} // namespace vsm
