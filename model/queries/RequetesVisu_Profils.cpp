#include "model/queries/RequetesVisu_Profils.h"

#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "store/xi/IndexXi.h"

namespace vsm {

TRequetesVisuProfils::TRequetesVisuProfils(TBaseXi* ABase, TXiAutorisationProfesseur* AXiAutorisationProfesseur)
    : TRequetesVisu(ABase), FXiAutorisationProfesseur(AXiAutorisationProfesseur) {}

void TRequetesVisuProfils::Libelle(uint32_t AProfil, QString& ATexte) const {
    ATexte.clear();
    TypeAutorisationProfesseur p;
    if (FXiAutorisationProfesseur->LireArticleSiExiste(AProfil, p))
        ATexte = p.Libelle;
}

void TRequetesVisuProfils::RemplirListe(TListeProfils& AListe) const {
    TCurseurIndexXi curseur;
    curseur.InitialiserAuDebut(FXiAutorisationProfesseur->IndexLibelle());
    TypeAutorisationProfesseur p;
    while (curseur.SuivantEtLire(&p))
        AListe.append({p.Libelle, curseur.FNumero});
}

} // namespace vsm
