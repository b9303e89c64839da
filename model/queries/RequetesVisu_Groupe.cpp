#include "model/queries/RequetesVisu_Groupe.h"

#include "model/settings/Type_GenreNotation.h"
#include "model/tables/TableAmb_Groupe.h"
#include "platform/rtl/Chaines.h"
#include "store/xi/IndexXi.h"

namespace vsm {

TRequetesVisuGroupe::TRequetesVisuGroupe(TBaseXi* ABase, TXiGroupe* AXiGroupe)
    : TRequetesVisu(ABase), FXiGroupe(AXiGroupe) {}

void TRequetesVisuGroupe::Nom(uint32_t AGroupe, QString& ATexte) const {
    ATexte.clear();
    TypeGroupe g;
    if (FXiGroupe->LireArticleSiExiste(AGroupe, g))
        FormaterNom(g, ATexte);
}

void TRequetesVisuGroupe::FormaterNom(const TypeGroupe& AGroupe, QString& ATexte) const { ATexte = AGroupe.NomKORVANE; }

void TRequetesVisuGroupe::NomsDesGroupes(std::span<const uint32_t> AGroupes, bool ATrie, const QString& ASeparateur,
                                         const QString& ADernierSeparateur, QString& ATexte) const {
    ATexte.clear();
    TCardinalDynArray tries;
    if (ATrie) {
        tries = FXiGroupe->IndexNomKORVANE()->TrierNumeros(AGroupes, false);
        AGroupes = std::span<const uint32_t>(tries.begin(), tries.end());
    }
    if (AGroupes.empty())
        return;
    const uint32_t dernier = AGroupes.back();
    const bool separateursDifferents = ASeparateur.compare(ADernierSeparateur, Qt::CaseInsensitive) != 0;
    for (const uint32_t groupe : AGroupes) {
        if (!ATexte.isEmpty())
            ATexte += separateursDifferents && groupe == dernier ? ADernierSeparateur : ASeparateur;
        QString nom;
        Nom(groupe, nom);
        ATexte += nom;
    }
    ATexte = Trim(ATexte);
}

void TRequetesVisuGroupe::LibelleGenreNotation(uint32_t AGroupe, QString& ATexte) const {
    ATexte.clear();
    TypeGroupe g;
    FXiGroupe->LireArticleSiExiste(AGroupe, g);
    ATexte = GenreNotationToStr(g.GenreNotation);
}

} // namespace vsm
