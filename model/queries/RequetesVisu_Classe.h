#pragma once
// The texts of a class: its name, alone and in lists, the labels of its
// grading kind, level, stream and transcript template, its main teachers'
// names and its council date for a grading period.

#include "model/queries/RequetesVisu_IndividuMessage.h"
#include "model/tables/decl/Classes.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace vsm {

class TRequetesVisuProfesseur;
class TXiClasse;
class TXiFiliere;
class TXiMaquetteReleve;
class TXiNiveau;
class TXiRelationPeriodeNotationClasse;

class TRequetesVisuClasse : public TRequetesVisu {
public:
    TRequetesVisuClasse(TBaseXi* ABase, TXiClasse* AXiClasse, TXiNiveau* AXiNiveau, TXiFiliere* AXiFiliere,
                        TXiMaquetteReleve* AXiMaquetteReleve,
                        TXiRelationPeriodeNotationClasse* AXiRelationPeriodeNotationClasse,
                        TRequetesVisuProfesseur* ARequetesVisuProfesseur);

    void Nom(uint32_t AClasse, QString& ATexte) const;
    void FormaterNom(const TypeClasse& AClasse, QString& ATexte) const;
    // The names in list order, ASeparateur between two names; nothing is put
    // before a name while the text is still empty.
    void NomsDesClasses(std::span<const uint32_t> AClasses, const QString& ASeparateur, QString& ATexte) const;
    // "..." when AMaximum is not 0 and the list is longer.
    void NomsDesClassesAbrege(std::span<const uint32_t> AClasses, uint32_t AMaximum, const QString& ASeparateur,
                              QString& ATexte) const;
    // The classes of the level by name, the empty class left out, joined by ", ".
    void NomsDesClassesDeNiveau(uint32_t ANiveau, QString& ATexte) const;
    // The text of the grading kind; that of Aucun for an unknown class.
    void LibelleGenreNotation(uint32_t AClasse, QString& ATexte) const;
    // "Trimestres", "Semestres" or "Continue".
    void LibellePeriodesGenreNotation(uint32_t AClasse, QString& ATexte) const;
    void LibelleNiveau(uint32_t AClasse, bool AAvecRang, QString& ATexte) const;
    void LibelleFiliere(uint32_t AClasse, bool ACourt, QString& ATexte) const;
    void LibelleMaquetteReleve(uint32_t AClasse, QString& ATexte) const;
    // The first then the second main teacher in the mode, joined by ASeparateur.
    void NomsProfesseursPrincipaux(uint32_t AClasse, int AMode, const QString& ASeparateur, QString& ATexte) const;
    // The council date entered for a predefined grading period; empty otherwise.
    void DateConseilDeClasse(uint32_t AClasse, uint32_t APeriode, QString& ATexte) const;

private:
    TXiClasse* FXiClasse;
    TXiNiveau* FXiNiveau;
    TXiFiliere* FXiFiliere;
    TXiMaquetteReleve* FXiMaquetteReleve;
    TXiRelationPeriodeNotationClasse* FXiRelationPeriodeNotationClasse;
    TRequetesVisuProfesseur* FRequetesVisuProfesseur;
};

} // namespace vsm
