#include "model/queries/RequetesVisu_Niveau.h"

#include "core/journal/ChainesRessources.h"
#include "model/queries/Requetes_Niveau.h"
#include "model/settings/Type_GenreNotation.h"
#include "model/tables/TableAmb_Classe.h"

namespace vsm {

namespace {

constexpr TChaineRessource RS_Trimestre2{"RequetesVisu_Niveau_RS_Trimestre2", u"Trimestre 2"};
constexpr TChaineRessource RS_Trimestre3{"RequetesVisu_Niveau_RS_Trimestre3", u"Trimestre 3"};
constexpr TChaineRessource RS_Semestre1{"RequetesVisu_Niveau_RS_Semestre1", u"Semestre 1"};
constexpr TChaineRessource RS_Semestre2{"RequetesVisu_Niveau_RS_Semestre2", u"Semestre 2"};
constexpr TChaineRessource RS_Continue{"RequetesVisu_Niveau_RS_Continue", u"Continue"};

} // namespace

TRequetesVisuNiveau::TRequetesVisuNiveau(TBaseXi* ABase, TXiClasse* AXiClasse, TRequetesNiveau* ARequetesNiveau)
    : TRequetesVisu(ABase), FXiClasse(AXiClasse), FRequetesNiveau(ARequetesNiveau) {}

void TRequetesVisuNiveau::LibellesPeriodesOrientationDeClasse(uint32_t AClasse, QString& APremier,
                                                              QString& ASecond) const {
    APremier.clear();
    ASecond.clear();
    TypeClasse c;
    FXiClasse->LireArticleSiExiste(AClasse, c);
    switch (c.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        APremier = ChargerChaineRessource(RS_Trimestre2);
        ASecond = ChargerChaineRessource(RS_Trimestre3);
        break;
    case TypeGenreNotation::Semestrielle:
        APremier = ChargerChaineRessource(RS_Semestre1);
        ASecond = ChargerChaineRessource(RS_Semestre2);
        break;
    case TypeGenreNotation::Annuelle:
        APremier = ChargerChaineRessource(RS_Continue);
        break;
    default:
        break;
    }
}

void TRequetesVisuNiveau::LibellesPeriodesOrientationDeNiveau(uint32_t ANiveau, QString& APremier,
                                                              QString& ASecond) const {
    APremier.clear();
    ASecond.clear();
    TCardinalDynArray classes;
    FRequetesNiveau->GetClassesDeNiveau(ANiveau, classes);
    TypeEnsembleGenreNotation genres = 0;
    for (const uint32_t classe : classes) {
        TypeClasse c;
        if (FXiClasse->LireArticleSiExiste(classe, c))
            genres |= EnsembleGenreNotation(c.GenreNotation);
    }
    auto ajouter = [](QString& ATexte, const QString& ALibelle) { ATexte = ATexte + u' ' + ALibelle; };
    if (genres & EnsembleGenreNotation(TypeGenreNotation::Trimestrielle)) {
        ajouter(APremier, ChargerChaineRessource(RS_Trimestre2));
        ajouter(ASecond, ChargerChaineRessource(RS_Trimestre3));
    }
    if (genres & EnsembleGenreNotation(TypeGenreNotation::Semestrielle)) {
        ajouter(APremier, ChargerChaineRessource(RS_Semestre1));
        ajouter(ASecond, ChargerChaineRessource(RS_Semestre2));
    }
    if (genres & EnsembleGenreNotation(TypeGenreNotation::Annuelle))
        ajouter(ASecond, ChargerChaineRessource(RS_Continue));
}

} // namespace vsm
