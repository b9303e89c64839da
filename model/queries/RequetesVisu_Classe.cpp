#include "model/queries/RequetesVisu_Classe.h"

#include "model/queries/RequetesVisu_Professeur.h"
#include "model/settings/Type_GenreNotation.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Filiere.h"
#include "model/tables/TableAmb_MaquetteReleve.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/DateTime.h"

#include <vector>

namespace vsm {

TRequetesVisuClasse::TRequetesVisuClasse(TBaseXi* ABase, TXiClasse* AXiClasse, TXiNiveau* AXiNiveau,
                                         TXiFiliere* AXiFiliere, TXiMaquetteReleve* AXiMaquetteReleve,
                                         TXiRelationPeriodeNotationClasse* AXiRelationPeriodeNotationClasse,
                                         TRequetesVisuProfesseur* ARequetesVisuProfesseur)
    : TRequetesVisu(ABase), FXiClasse(AXiClasse), FXiNiveau(AXiNiveau), FXiFiliere(AXiFiliere),
      FXiMaquetteReleve(AXiMaquetteReleve), FXiRelationPeriodeNotationClasse(AXiRelationPeriodeNotationClasse),
      FRequetesVisuProfesseur(ARequetesVisuProfesseur) {}

void TRequetesVisuClasse::Nom(uint32_t AClasse, QString& ATexte) const {
    ATexte.clear();
    TypeClasse c;
    if (FXiClasse->LireArticleSiExiste(AClasse, c))
        FormaterNom(c, ATexte);
}

void TRequetesVisuClasse::FormaterNom(const TypeClasse& AClasse, QString& ATexte) const { ATexte = AClasse.Nom; }

void TRequetesVisuClasse::NomsDesClasses(std::span<const uint32_t> AClasses, const QString& ASeparateur,
                                         QString& ATexte) const {
    ATexte.clear();
    for (const uint32_t classe : AClasses) {
        QString nom;
        Nom(classe, nom);
        if (!ATexte.isEmpty())
            ATexte += ASeparateur;
        ATexte += nom;
    }
}

void TRequetesVisuClasse::NomsDesClassesAbrege(std::span<const uint32_t> AClasses, uint32_t AMaximum,
                                               const QString& ASeparateur, QString& ATexte) const {
    ATexte.clear();
    if (AMaximum != 0 && AClasses.size() > AMaximum)
        ATexte = QStringLiteral("...");
    else
        NomsDesClasses(AClasses, ASeparateur, ATexte);
}

void TRequetesVisuClasse::NomsDesClassesDeNiveau(uint32_t ANiveau, QString& ATexte) const {
    ATexte.clear();
    TCardinalDynArray classes;
    FXiClasse->GetNumerosClassesDuNiveau(ANiveau, classes);
    std::vector<uint32_t> retenues;
    for (const uint32_t classe : classes)
        if (!FXiClasse->EstClasseVide(classe))
            retenues.push_back(classe);
    NomsDesClasses(retenues, QStringLiteral(", "), ATexte);
}

void TRequetesVisuClasse::LibelleGenreNotation(uint32_t AClasse, QString& ATexte) const {
    ATexte.clear();
    TypeClasse c;
    FXiClasse->LireArticleSiExiste(AClasse, c);
    ATexte = GenreNotationToStr(c.GenreNotation);
}

void TRequetesVisuClasse::LibellePeriodesGenreNotation(uint32_t AClasse, QString& ATexte) const {
    ATexte.clear();
    TypeClasse c;
    FXiClasse->LireArticleSiExiste(AClasse, c);
    ATexte = GenreNotationToStrPeriodes(c.GenreNotation);
}

void TRequetesVisuClasse::LibelleNiveau(uint32_t AClasse, bool AAvecRang, QString& ATexte) const {
    ATexte.clear();
    TypeClasse c;
    if (FXiClasse->LireArticleSiExiste(AClasse, c))
        ATexte = FXiNiveau->GetLibelle(c.NumeroNiveau, AAvecRang);
}

void TRequetesVisuClasse::LibelleFiliere(uint32_t AClasse, bool ACourt, QString& ATexte) const {
    ATexte.clear();
    TypeClasse c;
    TypeFiliere f;
    if (FXiClasse->LireArticleSiExiste(AClasse, c) && FXiFiliere->LireArticleSiExiste(c.NumeroFiliere, f))
        ATexte = ACourt ? f.LibelleCourt : f.LibelleLong;
}

void TRequetesVisuClasse::LibelleMaquetteReleve(uint32_t AClasse, QString& ATexte) const {
    ATexte.clear();
    TypeClasse c;
    TypeMaquetteReleve m;
    if (FXiClasse->LireArticleSiExiste(AClasse, c) && FXiMaquetteReleve->LireArticleSiExiste(c.NumeroMaquetteReleve, m))
        ATexte = m.Libelle;
}

void TRequetesVisuClasse::NomsProfesseursPrincipaux(uint32_t AClasse, int AMode, const QString& ASeparateur,
                                                    QString& ATexte) const {
    ATexte.clear();
    TypeClasse c;
    if (!FXiClasse->LireArticleSiExiste(AClasse, c))
        return;
    const bool modeValide = AMode >= MNP_Nom && AMode <= MNP_1er_PrenomFormatte;
    for (const uint32_t professeur : {c.NumeroProfPrincipal, c.NumeroProfPrincipal2}) {
        if (professeur == 0)
            continue;
        QString nom;
        if (modeValide)
            FRequetesVisuProfesseur->NomEtPrenom(professeur, TypeModeNomEtPrenom(AMode), nom);
        if (!ATexte.isEmpty())
            ATexte += ASeparateur;
        ATexte += nom;
    }
    ATexte = Trim(ATexte);
}

void TRequetesVisuClasse::DateConseilDeClasse(uint32_t AClasse, uint32_t APeriode, QString& ATexte) const {
    ATexte.clear();
    const TDateTime date = FXiRelationPeriodeNotationClasse->GetDateConseilSaisie(AClasse, APeriode);
    if (date > 0)
        ATexte = DateToStr(date);
}

} // namespace vsm
