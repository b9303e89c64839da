// Competence evaluations, their items and the students' results: creation
// and defaults, the single-field changes, back-dating, the results given by
// "acquired by default", and the deletions that cascade from an evaluation to
// its items and from an item to its results, under each array option.

#include "core/objects/OvFactoryGUID.h"
#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_ElementPilierDeCompetence.h"
#include "model/tables/TableAmb_Evaluation.h"
#include "model/tables/TableAmb_EvaluationHistorique.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationEvaluationEleve.h"
#include "model/tables/TableAmb_RelationEvaluationSousItem.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_SousItem.h"
#include "services/grades/ImplServiceAmb_Evaluation.h"
#include "services/grades/ImplServiceAmb_EvaluationHistorique.h"
#include "services/grades/ImplServiceAmb_RelationEvaluationEleve.h"
#include "services/grades/ImplServiceAmb_RelationEvaluationSousItem.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using namespace essai;

class ServicesEvaluation : public ::testing::Test, protected TBaseServicesNotes {
protected:
    ServicesEvaluation() {
        FEvaluations = CreerService<TServiceEvaluation>(&FProxies, &FBase, nullptr);
        FHistoriques = CreerService<TServiceEvaluationHistorique>(&FProxies, &FBase, nullptr);
        FItems = CreerService<TServiceRelationEvaluationSousItem>(&FProxies, &FBase, nullptr);
        FResultats = CreerService<TServiceRelationEvaluationEleve>(&FProxies, &FBase, nullptr);

        TypePalier palier;
        palier.Code = QStringLiteral("P3");
        palier.Libelle = QStringLiteral("Palier 3");
        palier.Ordre = 3;
        TypePilierDeCompetence pilier;
        pilier.Code = QStringLiteral("MATH");
        pilier.Ordre = 1;
        TypeElementPilierDeCompetence element;
        element.NumeroPilierDeCompetence = FBase.Xi<TXiPilierDeCompetence>().Creer(pilier);
        element.NumeroPalier = FBase.Xi<TXiPalier>().Creer(palier);
        element.Ordre = 1;
        const uint32_t numeroElement = FBase.Xi<TXiElementPilierDeCompetence>().Creer(element);
        for (int32_t ordre = 1; ordre <= 3; ++ordre) {
            TypeCompetence c;
            c.NumeroElementPilierDeCompetence = numeroElement;
            c.Ordre = ordre;
            c.IdCompetence = TXiCompetence::NouvelIdCompetence();
            FCompetences.push_back(FBase.Xi<TXiCompetence>().Creer(c));
            TypeSousItem s;
            s.NumeroCompetence = FCompetences.back();
            s.Ordre = 1;
            s.Libelle = QStringLiteral("Sous-item %1").arg(ordre);
            s.IdSousItem = s.Libelle;
            FSousItems.push_back(FBase.Xi<TXiSousItem>().Creer(s));
        }
        TypeNiveauDAcquisition niveau;
        TXiNiveauDAcquisition::NiveauInitial(OCNDA_NonAcquis, niveau);
        FNonAcquis = Niveaux().Creer(niveau);
        TXiNiveauDAcquisition::NiveauInitial(OCNDA_Acquis, niveau);
        FAcquis = Niveaux().Creer(niveau);
        FPersonnel = FArticles.Personnel(QStringLiteral("Leroy"));
    }
    void TearDown() override { EXPECT_EQ(FProprietaire.Ouvertes, 0) << "every transaction was ended"; }

    // A teacher's evaluation of the class service (or of AService) dated 6 October.
    uint32_t Evaluation(uint32_t AService = 0) {
        uint32_t numero = 0;
        FEvaluations->CreerDeProfesseur(tGI_Professeur, FProf, AService ? AService : FService,
                                        QStringLiteral("Fractions"), numero);
        FEvaluations->ModifierDateValidation(numero, J(10, 6));
        return numero;
    }
    uint32_t Item(uint32_t AEvaluation, uint32_t ASousItem, TypeGenreEvaluation AGenre = tGE_Evaluation) {
        uint32_t numero = 0;
        FItems->CreerAvecSousItem(AGenre, AEvaluation, ASousItem, numero);
        return numero;
    }
    uint32_t Historique() {
        TypeEvaluationHistorique h;
        FBase.Xi<TXiEvaluationHistorique>().InitialiserArticle(h);
        h.IdentifiantGUID = TOvFactoryGUID::CreateTGUID();
        h.GenreIndividu = tGI_Professeur;
        h.NumeroIndividu = FProf;
        h.NumeroMatiere = FMatiere;
        h.NumeroNiveau = FNiveau;
        h.Libelle = QStringLiteral("Ancienne");
        uint32_t numero = 0;
        FHistoriques->CreerSurModele(h, numero);
        return numero;
    }
    const TypeEvaluation& Lire(uint32_t AEvaluation) { return *Evaluations().Contenu(AEvaluation); }
    std::vector<uint32_t> ResultatsDe(uint32_t AItem) {
        const TCardinalDynArray n = Resultats().ListerParItem(AItem);
        return {n.begin(), n.end()};
    }
    std::vector<uint32_t> ItemsDe(uint32_t AEvaluation, TypeGenreEvaluation AGenre = tGE_Evaluation) {
        const TCardinalDynArray n = Items().ListerParEvaluation(AEvaluation, AGenre);
        return {n.begin(), n.end()};
    }

    TXiEvaluation& Evaluations() { return FBase.Xi<TXiEvaluation>(); }
    TXiRelationEvaluationSousItem& Items() { return FBase.Xi<TXiRelationEvaluationSousItem>(); }
    TXiRelationEvaluationEleve& Resultats() { return FBase.Xi<TXiRelationEvaluationEleve>(); }
    TXiNiveauDAcquisition& Niveaux() { return FBase.Xi<TXiNiveauDAcquisition>(); }

    TServiceEvaluation* FEvaluations = nullptr;
    TServiceEvaluationHistorique* FHistoriques = nullptr;
    TServiceRelationEvaluationSousItem* FItems = nullptr;
    TServiceRelationEvaluationEleve* FResultats = nullptr;
    std::vector<uint32_t> FCompetences, FSousItems;
    uint32_t FAcquis = 0, FNonAcquis = 0, FPersonnel = 0;
};

TEST_F(ServicesEvaluation, CreationStartsFromTheDefaultsWithAFreshGUID) {
    const uint32_t a = Evaluation();
    uint32_t b = 0;
    FEvaluations->CreerDePersonnel(tGI_Personnel, FPersonnel, TypeGenreRessource::Classe, FAutreClasse, FMatiere,
                                   QStringLiteral("Oral"), b);
    const TypeEvaluation& prof = Lire(a);
    EXPECT_EQ(prof.GenreIndividu, tGI_Professeur);
    EXPECT_EQ(prof.NumeroIndividu, FProf);
    EXPECT_EQ(prof.NumeroService, FService);
    EXPECT_EQ(prof.Libelle, QStringLiteral("Fractions"));
    EXPECT_EQ(prof.GenreRessource, TypeGenreRessource::Classe);
    EXPECT_TRUE(prof.EstExtrait);
    EXPECT_EQ(prof.DateOrigine, 0.0);
    const TypeEvaluation& personnel = Lire(b);
    EXPECT_EQ(personnel.GenreIndividu, tGI_Personnel);
    EXPECT_EQ(personnel.GenreRessource, TypeGenreRessource::Classe);
    EXPECT_EQ(personnel.NumeroRessource, FAutreClasse);
    EXPECT_EQ(personnel.NumeroMatiere, FMatiere);
    EXPECT_EQ(personnel.NumeroService, 0u);
    EXPECT_NE(prof.IdentifiantGUID, personnel.IdentifiantGUID);

    // A model keeps its GUID; a second evaluation with the same one is refused.
    TypeEvaluation modele = Lire(a);
    modele.IdentifiantGUID = TOvFactoryGUID::CreateTGUID();
    uint32_t c = 0;
    FEvaluations->CreerSurModele(modele, c);
    EXPECT_EQ(Lire(c).IdentifiantGUID, modele.IdentifiantGUID);
    uint32_t refuse = 0;
    EXPECT_ANY_THROW(FEvaluations->CreerSurModele(modele, refuse));
}

TEST_F(ServicesEvaluation, SingleFieldChanges) {
    const uint32_t e = Evaluation();
    FEvaluations->ModifierLibelle(e, QStringLiteral("Décimaux"));
    FEvaluations->ModifierDescriptif(e, QStringLiteral("Contrôle"));
    FEvaluations->ModifierDatePublication(e, J(10, 20));
    FEvaluations->ModifierPrive(e, true);
    EXPECT_EQ(Lire(e).Libelle, QStringLiteral("Décimaux"));
    EXPECT_EQ(Lire(e).Descriptif, QStringLiteral("Contrôle"));
    EXPECT_EQ(Lire(e).DatePublication, J(10, 20));
    EXPECT_TRUE(Lire(e).Prive);

    // The modern-language service is a staff evaluation's only.
    FEvaluations->ModifierServiceLVE(e, FServiceAutreClasse);
    EXPECT_EQ(Lire(e).NumeroService, FService) << "a teacher's evaluation keeps its service";
    uint32_t personnel = 0;
    FEvaluations->CreerDePersonnel(tGI_Personnel, FPersonnel, TypeGenreRessource::Classe, FClasse, FMatiere,
                                   QStringLiteral("Oral"), personnel);
    FEvaluations->ModifierServiceLVE(personnel, FServiceAutreClasse);
    EXPECT_EQ(Lire(personnel).NumeroService, FServiceAutreClasse);

    for (const auto& modifier : std::vector<std::function<void()>>{
             [&] { FEvaluations->ModifierLibelle(999, QString()); },
             [&] { FEvaluations->ModifierAcquiseParDefaut(999, true); },
             [&] { FEvaluations->AntiDater(999, J(9, 1)); },
             [&] { FEvaluations->Supprimer(999); },
         })
        EXPECT_THROW(modifier(), EExceptionArticleInexistant);
}

TEST_F(ServicesEvaluation, BackDatingKeepsTheDateBeforeTheFirstOne) {
    const uint32_t e = Evaluation();
    FEvaluations->AntiDater(e, J(9, 20));
    FEvaluations->AntiDater(e, J(9, 10));
    EXPECT_EQ(Lire(e).DateValidation, J(9, 10));
    EXPECT_EQ(Lire(e).DateOrigine, J(10, 6));
    FEvaluations->ModifierDateValidation(e, J(11, 3));
    EXPECT_EQ(Lire(e).DateValidation, J(11, 3));
    EXPECT_EQ(Lire(e).DateOrigine, 0.0) << "a new validation date forgets the back-dating";
}

TEST_F(ServicesEvaluation, AcquiredByDefaultFillsTheMissingResults) {
    const TPorteeHorloge horloge(J(11, 15) + 0.5);
    const uint32_t e = Evaluation();
    std::vector<uint32_t> items;
    for (const uint32_t sousItem : FSousItems)
        items.push_back(Item(e, sousItem));
    uint32_t garde = 0;
    FResultats->Creer(items[0], FEleves[1], FNonAcquis, J(10, 7), garde);

    FEvaluations->ModifierAcquiseParDefaut(e, true);
    EXPECT_TRUE(Lire(e).AcquiseParDefaut);
    for (const uint32_t item : items) {
        ASSERT_EQ(ResultatsDe(item).size(), FEleves.size()) << "one result per student of the class";
        for (const uint32_t r : ResultatsDe(item)) {
            if (r == garde)
                continue;
            EXPECT_EQ(Resultats().Contenu(r)->NumeroNiveauDAcquisition, FAcquis);
            EXPECT_EQ(Resultats().Contenu(r)->DateEvaluation, J(11, 15)) << "today, without the time";
        }
    }
    EXPECT_EQ(Resultats().Contenu(garde)->NumeroNiveauDAcquisition, FNonAcquis) << "an existing result is kept";
    EXPECT_EQ(Resultats().Contenu(garde)->DateEvaluation, J(10, 7));

    // Already on: nothing is filled in again.
    FResultats->Supprimer(ResultatsDe(items[2])[0]);
    FEvaluations->ModifierAcquiseParDefaut(e, true);
    EXPECT_EQ(ResultatsDe(items[2]).size(), FEleves.size() - 1);
    // Off removes nothing.
    FEvaluations->ModifierAcquiseParDefaut(e, false);
    EXPECT_EQ(ResultatsDe(items[0]).size(), FEleves.size());
}

TEST_F(ServicesEvaluation, DefaultResultsAreDatedInsideTheSchoolYear) {
    const TPorteeHorloge horloge(EncodeDate(2026, 8, 20));
    const uint32_t e = Evaluation();
    const uint32_t item = Item(e, FSousItems[0]);
    FEvaluations->ModifierAcquiseParDefaut(e, true);
    ASSERT_FALSE(ResultatsDe(item).empty());
    EXPECT_EQ(Resultats().Contenu(ResultatsDe(item)[0])->DateEvaluation, J(6, 30));
}

TEST_F(ServicesEvaluation, NewItemsOfAnEvaluationAcquiredByDefault) {
    const TPorteeHorloge horloge(J(11, 15));
    const uint32_t e = Evaluation();
    FEvaluations->ModifierAcquiseParDefaut(e, true);

    uint32_t competence = 0;
    FItems->CreerAvecCompetence(tGE_Evaluation, e, FCompetences[0], competence);
    EXPECT_EQ(Items().Contenu(competence)->NumeroCompetence, FCompetences[0]);
    EXPECT_EQ(Items().Contenu(competence)->NumeroSousItem, 0u);
    EXPECT_EQ(ResultatsDe(competence).size(), FEleves.size());

    TypeRelationEvaluationSousItem modele;
    Items().InitialiserArticle(modele);
    modele.GenreEvaluation = tGE_Evaluation;
    modele.NumeroEvaluation = e;
    std::vector<TypeRelationEvaluationSousItem> liste;
    for (const uint32_t sousItem : {FSousItems[0], FSousItems[1]}) {
        modele.NumeroSousItem = sousItem;
        liste.push_back(modele);
    }
    FItems->CreerListe(liste);
    for (const uint32_t item : ItemsDe(e))
        EXPECT_EQ(ResultatsDe(item).size(), FEleves.size());

    // An earlier year's evaluation is never filled in.
    const uint32_t h = Historique();
    const uint32_t itemHistorique = Item(h, FSousItems[0], tGE_EvaluationHistorique);
    FItems->PostTraitementSurAcquisParDefaut(tGE_EvaluationHistorique, h, itemHistorique);
    EXPECT_TRUE(ResultatsDe(itemHistorique).empty());
}

TEST_F(ServicesEvaluation, TheStudentsConcernedFollowTheEvaluatedResource) {
    const TPorteeHorloge horloge(J(11, 15));
    // A staff evaluation of a group takes the group's students: here the other class's.
    TypeGroupe groupe;
    FBase.Xi<TXiGroupe>().InitialiserArticle(groupe);
    groupe.NomTEV = QStringLiteral("Latin");
    groupe.NomKORVANE = groupe.NomTEV;
    const uint32_t numeroGroupe = FBase.Xi<TXiGroupe>().Creer(groupe);
    TypeRelationGroupeComposante composante;
    composante.NumeroGroupe = numeroGroupe;
    composante.GenreComposante = TypeGenreRessource::Classe;
    composante.NumeroComposante = FAutreClasse;
    FBase.Xi<TXiRelationGroupeComposante>().Creer(composante);
    uint32_t personnel = 0;
    FEvaluations->CreerDePersonnel(tGI_Personnel, FPersonnel, TypeGenreRessource::Groupe, numeroGroupe, FMatiere,
                                   QStringLiteral("Oral"), personnel);
    FEvaluations->ModifierDateValidation(personnel, J(10, 6));
    const uint32_t itemGroupe = Item(personnel, FSousItems[0]);
    FEvaluations->ModifierAcquiseParDefaut(personnel, true);
    ASSERT_EQ(ResultatsDe(itemGroupe).size(), 1u);
    EXPECT_EQ(Resultats().Contenu(ResultatsDe(itemGroupe)[0])->NumeroEleve, FEleveAutreClasse);

    // A teacher's evaluation on a service without class or group has nobody.
    const uint32_t sansRessource = Evaluation(Service(FMatiere, 0, 0));
    const uint32_t item = Item(sansRessource, FSousItems[0]);
    FEvaluations->ModifierAcquiseParDefaut(sansRessource, true);
    EXPECT_TRUE(ResultatsDe(item).empty());
}

TEST_F(ServicesEvaluation, DeletionCascadesToItemsAndResults) {
    const uint32_t e = Evaluation();
    const uint32_t autre = Evaluation();
    const uint32_t item = Item(e, FSousItems[0]);
    const uint32_t itemAutre = Item(autre, FSousItems[0]);
    uint32_t r = 0;
    FResultats->Creer(item, FEleves[0], FAcquis, J(10, 6), r);
    FResultats->Creer(itemAutre, FEleves[0], FAcquis, J(10, 6), r);

    FEvaluations->Supprimer(e);
    EXPECT_FALSE(Evaluations().ExisteArticle(e));
    EXPECT_FALSE(Items().ExisteArticle(item));
    EXPECT_TRUE(ResultatsDe(item).empty());
    EXPECT_EQ(ResultatsDe(itemAutre).size(), 1u) << "another evaluation keeps its items and results";

    const uint32_t h = Historique();
    const uint32_t itemHistorique = Item(h, FSousItems[1], tGE_EvaluationHistorique);
    FResultats->Creer(itemHistorique, FEleves[0], FAcquis, J(10, 6), r);
    FHistoriques->Supprimer(h);
    EXPECT_FALSE(FBase.Xi<TXiEvaluationHistorique>().ExisteArticle(h));
    EXPECT_FALSE(Items().ExisteArticle(itemHistorique));
    EXPECT_FALSE(Resultats().ExisteArticle(r));
}

TEST_F(ServicesEvaluation, ArrayDeletionUnderEachOption) {
    const uint32_t manquant = 999;
    {
        const uint32_t a = Evaluation(), c = Evaluation();
        IPtr<IResultat> r = FEvaluations->SupprimerTableau({a, manquant, c}, OOT_ContinuerSiErreur);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Message(), QStringLiteral("Erreur(s) lors de la suppression d'un tableau d'articles"));
        const TCardinalDynArray enErreur = ArticlesEnErreurDeResultat(r.get());
        EXPECT_EQ(std::vector<uint32_t>(enErreur.begin(), enErreur.end()), std::vector<uint32_t>{manquant});
        EXPECT_FALSE(Evaluations().ExisteArticle(a));
        EXPECT_FALSE(Evaluations().ExisteArticle(c));
    }
    {
        const uint32_t a = Evaluation(), c = Evaluation();
        EXPECT_THROW(FEvaluations->SupprimerTableau({a, manquant, c}, OOT_AnnulerSiErreur), EResultat);
        EXPECT_FALSE(Evaluations().ExisteArticle(a));
        EXPECT_TRUE(Evaluations().ExisteArticle(c)) << "not attempted";
    }
    {
        const uint32_t a = Evaluation();
        EXPECT_FALSE(FEvaluations->SupprimerTableau({a}, OOT_ContinuerSiErreur)) << "no result when all went well";
        IPtr<IResultat> r = FEvaluations->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->EstErreur());
    }
}

TEST_F(ServicesEvaluation, EarlierYearsEvaluations) {
    const uint32_t h = Historique();
    TypeEvaluationHistorique remplacant = *FBase.Xi<TXiEvaluationHistorique>().Contenu(h);
    const uint32_t ident = remplacant.Ident;
    remplacant.Ident = 4242;
    remplacant.Libelle = QStringLiteral("Renommée");
    FHistoriques->ModifierSurModele(h, remplacant);
    EXPECT_EQ(FBase.Xi<TXiEvaluationHistorique>().Contenu(h)->Libelle, QStringLiteral("Renommée"));
    EXPECT_EQ(FBase.Xi<TXiEvaluationHistorique>().Contenu(h)->Ident, ident) << "the stored identity is kept";

    const uint32_t h2 = Historique();
    IPtr<IResultat> r =
        FHistoriques->ModifierNumeroIndividuTableau({h, 999, h2}, FPersonnel, tGI_Personnel, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Message(), QStringLiteral("Erreur(s) lors de la modification d'un tableau d'articles"));
    for (const uint32_t n : {h, h2}) {
        EXPECT_EQ(FBase.Xi<TXiEvaluationHistorique>().Contenu(n)->GenreIndividu, tGI_Personnel);
        EXPECT_EQ(FBase.Xi<TXiEvaluationHistorique>().Contenu(n)->NumeroIndividu, FPersonnel);
    }
    EXPECT_FALSE(FHistoriques->SupprimerTableau({h, h2}, OOT_AnnulerSiErreur));
    EXPECT_EQ(FBase.Xi<TXiEvaluationHistorique>().NombreArticles(), 0u);
}

TEST_F(ServicesEvaluation, StudentResults) {
    const uint32_t item = Item(Evaluation(), FSousItems[0]);
    std::vector<uint32_t> resultats;
    for (const uint32_t eleve : FEleves) {
        uint32_t r = 0;
        FResultats->Creer(item, eleve, FNonAcquis, J(10, 6), r);
        resultats.push_back(r);
    }
    const TypeRelationEvaluationEleve& premier = *Resultats().Contenu(resultats[0]);
    EXPECT_EQ(premier.NumeroEleve, FEleves[0]);
    EXPECT_EQ(premier.NumeroNiveauDAcquisition, FNonAcquis);
    EXPECT_EQ(premier.DateEvaluation, J(10, 6));
    EXPECT_TRUE(premier.Observation.isEmpty());
    uint32_t doublon = 0;
    EXPECT_ANY_THROW(FResultats->Creer(item, FEleves[0], FAcquis, J(10, 6), doublon)) << "one result per student";

    FResultats->ModifierObservation(resultats[0], QStringLiteral("Bien"));
    EXPECT_EQ(Resultats().Contenu(resultats[0])->Observation, QStringLiteral("Bien"));
    EXPECT_FALSE(FResultats->ModifierNiveauDAcquisitionTableau(resultats, FAcquis, OOT_ContinuerSiErreur));
    EXPECT_FALSE(FResultats->ModifierDateEvaluationTableau(resultats, J(10, 9), OOT_ContinuerSiErreur));
    EXPECT_FALSE(FResultats->ModifierObservationTableau(resultats, QStringLiteral("Vu"), OOT_ContinuerSiErreur));
    for (const uint32_t r : resultats) {
        EXPECT_EQ(Resultats().Contenu(r)->NumeroNiveauDAcquisition, FAcquis);
        EXPECT_EQ(Resultats().Contenu(r)->DateEvaluation, J(10, 9));
        EXPECT_EQ(Resultats().Contenu(r)->Observation, QStringLiteral("Vu"));
    }
    EXPECT_THROW(FResultats->ModifierDateEvaluation(999, J(10, 9)), EExceptionArticleInexistant);

    // Deleting an item deletes its results first.
    FItems->Supprimer(item);
    EXPECT_FALSE(Items().ExisteArticle(item));
    for (const uint32_t r : resultats)
        EXPECT_FALSE(Resultats().ExisteArticle(r));
}

} // namespace
} // namespace vsm
