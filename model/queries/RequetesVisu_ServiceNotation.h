#pragma once
// The texts of a grading service: its subject label, its teachers, a
// one-line description with its class and group, its weekly hours.

#include "model/queries/RequetesVisu_IndividuMessage.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TParametresGrille;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;
class TRequetesVisuProfesseur;
class TXiMatiere;
class TXiService;
class TXiSousMatiere;

class TRequetesVisuServiceNotation : public TRequetesVisu {
public:
    TRequetesVisuServiceNotation(TBaseXi* ABase, TParametresGrille* AParametresGrille,
                                 TRequetesVisuGroupe* ARequetesVisuGroupe, TRequetesVisuClasse* ARequetesVisuClasse,
                                 TRequetesVisuProfesseur* ARequetesVisuProfesseur, TXiSousMatiere* AXiSousMatiere,
                                 TXiMatiere* AXiMatiere, TXiService* AXiService);

    // The label of the subject, or of the sub-subject of a sub-service, trimmed.
    void LibelleMatiere(uint32_t AService, QString& ATexte) const;
    // The service's teacher then, with AAvecSousServices, those of its
    // sub-services, each once, in the name mode AOption.
    void NomsProfesseurs(uint32_t AService, bool AAvecSousServices, QString& ATexte, const QString& ASeparateur,
                         int AOption) const;
    // The subject label, ASeparateur, then every teacher joined by "/".
    void LibelleEtProfesseurs(uint32_t AService, const QString& ASeparateur, QString& ATexte, int AOption) const;
    // "label (Matière)" or "label (Sous-Matière)", then " > class" and " > group".
    void Description(uint32_t AService, QString& ATexte) const;
    // The weekly hours, when above zero; a part service shows its parent's.
    void VolumeHoraire(uint32_t AService, QString& ATexte) const;
    void NomGroupeDuPere(uint32_t AService, QString& ATexte) const;
    // The class's name, or without class the parent service's group name.
    void NomClasseOuGroupe(uint32_t AService, QString& ATexte) const;

private:
    [[maybe_unused]] TParametresGrille* FParametresGrille;
    TRequetesVisuGroupe* FRequetesVisuGroupe;
    TRequetesVisuClasse* FRequetesVisuClasse;
    TRequetesVisuProfesseur* FRequetesVisuProfesseur;
    TXiSousMatiere* FXiSousMatiere;
    TXiMatiere* FXiMatiere;
    TXiService* FXiService;
};

} // namespace vsm
