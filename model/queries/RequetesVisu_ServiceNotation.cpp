#include "model/queries/RequetesVisu_ServiceNotation.h"

#include "core/calendar/UtilitaireAmb_Duree.h"
#include "core/journal/ChainesRessources.h"
#include "model/queries/RequetesVisu_Classe.h"
#include "model/queries/RequetesVisu_Groupe.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "platform/rtl/Chaines.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

constexpr TChaineRessource RS_DescriptionMatiere{"RequetesVisu_ServiceNotation_RS_DescriptionMatiere", u" (Matière)"};
constexpr TChaineRessource RS_DescriptionSousMatiere{"RequetesVisu_ServiceNotation_RS_DescriptionSousMatiere",
                                                     u" (Sous-Matière)"};

} // namespace

TRequetesVisuServiceNotation::TRequetesVisuServiceNotation(TBaseXi* ABase, TParametresGrille* AParametresGrille,
                                                           TRequetesVisuGroupe* ARequetesVisuGroupe,
                                                           TRequetesVisuClasse* ARequetesVisuClasse,
                                                           TRequetesVisuProfesseur* ARequetesVisuProfesseur,
                                                           TXiSousMatiere* AXiSousMatiere, TXiMatiere* AXiMatiere,
                                                           TXiService* AXiService)
    : TRequetesVisu(ABase), FParametresGrille(AParametresGrille), FRequetesVisuGroupe(ARequetesVisuGroupe),
      FRequetesVisuClasse(ARequetesVisuClasse), FRequetesVisuProfesseur(ARequetesVisuProfesseur),
      FXiSousMatiere(AXiSousMatiere), FXiMatiere(AXiMatiere), FXiService(AXiService) {}

void TRequetesVisuServiceNotation::LibelleMatiere(uint32_t AService, QString& ATexte) const {
    ATexte.clear();
    TypeService s;
    if (!FXiService->LireArticleSiExiste(AService, s))
        return;
    if (s.GenreService == GS_Matiere) {
        TypeMatiere m;
        if (FXiMatiere->LireArticleSiExiste(s.NumeroMatiere, m))
            ATexte = Trim(m.Libelle);
    } else {
        TypeSousMatiere m;
        if (FXiSousMatiere->LireArticleSiExiste(s.NumeroMatiere, m))
            ATexte = Trim(m.Libelle);
    }
}

void TRequetesVisuServiceNotation::NomsProfesseurs(uint32_t AService, bool AAvecSousServices, QString& ATexte,
                                                   const QString& ASeparateur, int AOption) const {
    ATexte.clear();
    TypeService s;
    if (!FXiService->LireArticleSiExiste(AService, s))
        return;
    std::vector<uint32_t> professeurs;
    auto ajouter = [&](uint32_t AProfesseur) {
        if (AProfesseur != 0 && std::find(professeurs.begin(), professeurs.end(), AProfesseur) == professeurs.end())
            professeurs.push_back(AProfesseur);
    };
    ajouter(s.NumeroProfesseur);
    if (AAvecSousServices) {
        TCardinalDynArray sousServices;
        FXiService->GetNumerosSousServices(AService, sousServices);
        for (const uint32_t sousService : sousServices) {
            TypeService ss;
            if (FXiService->LireArticleSiExiste(sousService, ss))
                ajouter(ss.NumeroProfesseur);
        }
    }
    FRequetesVisuProfesseur->NomsDeListe(professeurs, false, false, ASeparateur, AOption, ATexte);
}

void TRequetesVisuServiceNotation::LibelleEtProfesseurs(uint32_t AService, const QString& ASeparateur, QString& ATexte,
                                                        int AOption) const {
    ATexte.clear();
    if (!FXiService->ExisteArticle(AService))
        return;
    QString libelle;
    LibelleMatiere(AService, libelle);
    QString professeurs;
    NomsProfesseurs(AService, true, professeurs, QStringLiteral("/"), AOption);
    ATexte = Trim(libelle + ASeparateur + professeurs);
}

void TRequetesVisuServiceNotation::Description(uint32_t AService, QString& ATexte) const {
    ATexte.clear();
    TypeService s;
    if (!FXiService->LireArticleSiExiste(AService, s))
        return;
    QString libelle;
    LibelleMatiere(AService, libelle);
    ATexte = libelle +
             ChargerChaineRessource(s.GenreService == GS_Matiere ? RS_DescriptionMatiere : RS_DescriptionSousMatiere);
    if (s.NumeroClasse != 0) {
        QString classe;
        FRequetesVisuClasse->Nom(s.NumeroClasse, classe);
        ATexte += QStringLiteral(" > ") + classe;
    }
    if (s.NumeroGroupe != 0) {
        QString groupe;
        FRequetesVisuGroupe->Nom(s.NumeroGroupe, groupe);
        ATexte += QStringLiteral(" > ") + groupe;
    }
    ATexte = Trim(ATexte);
}

void TRequetesVisuServiceNotation::VolumeHoraire(uint32_t AService, QString& ATexte) const {
    ATexte.clear();
    TypeService s;
    if (!FXiService->LireArticleSiExiste(AService, s))
        return;
    TypeDuree volume = s.VolumeHoraire;
    if (s.NumeroClasse != 0 && s.NumeroGroupe != 0) {
        TypeService pere;
        if (!FXiService->LireServicePere(AService, pere))
            return;
        volume = pere.VolumeHoraire;
    }
    if (volume.ComparerAvec(TypeDuree(0.0)) > 0)
        ATexte = OutilDuree()->DureeEnChaine(volume);
}

void TRequetesVisuServiceNotation::NomGroupeDuPere(uint32_t AService, QString& ATexte) const {
    ATexte.clear();
    TypeService pere;
    if (FXiService->LireServicePere(AService, pere))
        FRequetesVisuGroupe->Nom(pere.NumeroGroupe, ATexte);
}

void TRequetesVisuServiceNotation::NomClasseOuGroupe(uint32_t AService, QString& ATexte) const {
    ATexte.clear();
    TypeService s;
    if (!FXiService->LireArticleSiExiste(AService, s))
        return;
    if (s.NumeroClasse != 0)
        FRequetesVisuClasse->Nom(s.NumeroClasse, ATexte);
    else
        NomGroupeDuPere(AService, ATexte);
}

} // namespace vsm
