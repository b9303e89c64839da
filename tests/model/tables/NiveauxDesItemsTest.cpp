// Items and sub-items at levels and the people attached to them: uniqueness
// per level, item and language, per person, relation and class; the
// references the store enforces (a level relation in use cannot go); and the
// orders callers read from the indexes.

#include "model/tables/decl/NiveauxDesItems.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesDistincts.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class NiveauxDesItems : public ::testing::Test {
protected:
    NiveauxDesItems() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}) {
        FSixieme = Article<TypeNiveau>("Niveau");
        FCinquieme = Article<TypeNiveau>("Niveau");
        FItem = Article<TypeCompetence>("Competence");
        FAutreItem = Article<TypeCompetence>("Competence");
        FAnglais = Article<TypeMatiere>("Matiere");
        FEspagnol = Article<TypeMatiere>("Matiere");
        FDupont = Article<TypeProfesseur>("Professeur");
        FDurand = Article<TypeProfesseur>("Professeur");
        FMartin = Article<TypePersonnel>("Personnel");
        F6A = Article<TypeClasse>("Classe");
        F6B = Article<TypeClasse>("Classe");
    }

    TXiRelationItemNiveau& Items() { return FBase.Xi<TXiRelationItemNiveau>("RelationItemNiveau"); }
    TXiRelationItemNiveauProfesseur& Profs() {
        return FBase.Xi<TXiRelationItemNiveauProfesseur>("RelationItemNiveauProfesseur");
    }
    TXiRelationItemNiveauPersonnel& Personnels() {
        return FBase.Xi<TXiRelationItemNiveauPersonnel>("RelationItemNiveauPersonnel");
    }
    TXiRelationSousItemNiveau& SousItems() { return FBase.Xi<TXiRelationSousItemNiveau>("RelationSousItemNiveau"); }
    TXiRelationSousItemNiveauProfesseur& ProfsSousItems() {
        return FBase.Xi<TXiRelationSousItemNiveauProfesseur>("RelationSousItemNiveauProfesseur");
    }

    template <class T>
    uint32_t Article(const char* ATable) {
        return FArticles.Ajouter<T>(FBase.Table(ATable));
    }
    uint32_t ItemNiveau(uint32_t ANiveau, uint32_t AItem, uint32_t AMatiereLVE = 0) {
        TypeRelationItemNiveau r;
        Items().InitialiserArticle(r);
        r.NumeroNiveau = ANiveau;
        r.NumeroItem = AItem;
        r.NumeroMatiereLVE = AMatiereLVE;
        return Items().Creer(r);
    }
    uint32_t Prof(uint32_t AProfesseur, uint32_t ARelation, uint32_t AClasse) {
        TypeRelationItemNiveauProfesseur r;
        Profs().InitialiserArticle(r);
        r.NumeroProfesseur = AProfesseur;
        r.NumeroRelationItemNiveau = ARelation;
        r.NumeroClasse = AClasse;
        return Profs().Creer(r);
    }
    uint32_t Personnel(uint32_t APersonnel, uint32_t ARelation, uint32_t AClasse) {
        TypeRelationItemNiveauPersonnel r;
        Personnels().InitialiserArticle(r);
        r.NumeroPersonnel = APersonnel;
        r.NumeroRelationItemNiveau = ARelation;
        r.NumeroClasse = AClasse;
        return Personnels().Creer(r);
    }

    essai::TBaseDeclaree FBase;
    essai::TArticlesDistincts FArticles;
    uint32_t FSixieme = 0, FCinquieme = 0, FItem = 0, FAutreItem = 0, FAnglais = 0, FEspagnol = 0;
    uint32_t FDupont = 0, FDurand = 0, FMartin = 0, F6A = 0, F6B = 0;
};

TEST_F(NiveauxDesItems, UnItemParNiveauEtLangue) {
    const uint32_t toutes = ItemNiveau(FSixieme, FItem);
    const uint32_t anglais = ItemNiveau(FSixieme, FItem, FAnglais);
    const uint32_t espagnol = ItemNiveau(FSixieme, FItem, FEspagnol);
    const uint32_t cinquieme = ItemNiveau(FCinquieme, FItem, FAnglais);
    EXPECT_THROW(ItemNiveau(FSixieme, FItem), EExceptionCreationImpossible);
    EXPECT_THROW(ItemNiveau(FSixieme, FItem, FAnglais), EExceptionCreationImpossible);
    // The levels of an item, by increasing number; the items of a language.
    TypeRelationItemNiveau cle;
    cle.NumeroItem = FItem;
    EXPECT_EQ(Vecteur(Items().IndexNumeroItem()->ChercherNumeros(cle)),
              (std::vector<uint32_t>{toutes, anglais, espagnol, cinquieme}));
    cle = {};
    cle.NumeroMatiereLVE = FAnglais;
    EXPECT_EQ(Vecteur(Items().IndexNumeroMatiereLVE()->ChercherNumeros(cle)),
              (std::vector<uint32_t>{anglais, cinquieme}));
}

TEST_F(NiveauxDesItems, ReferencesRefusees) {
    const uint32_t relation = ItemNiveau(FSixieme, FItem);
    const struct {
        const char* Cas;
        std::function<uint32_t()> Creer;
    } cas[] = {
        {"item 0", [&] { return ItemNiveau(FSixieme, 0); }},
        {"level 0", [&] { return ItemNiveau(0, FAutreItem); }},
        {"missing item", [&] { return ItemNiveau(FSixieme, FAutreItem + 10); }},
        {"missing language", [&] { return ItemNiveau(FSixieme, FAutreItem, FEspagnol + 10); }},
        {"teacher 0", [&] { return Prof(0, relation, F6A); }},
        {"relation 0", [&] { return Prof(FDupont, 0, F6A); }},
        {"missing relation", [&] { return Prof(FDupont, relation + 1, F6A); }},
        {"missing class", [&] { return Prof(FDupont, relation, F6B + 10); }},
        {"staff 0", [&] { return Personnel(0, relation, F6A); }},
        {"missing staff member", [&] { return Personnel(FMartin + 10, relation, 0); }},
    };
    for (const auto& c : cas)
        EXPECT_THROW(c.Creer(), EExceptionReferencementInvalide) << c.Cas;
}

TEST_F(NiveauxDesItems, PersonnesRattacheesParClasse) {
    const uint32_t relation = ItemNiveau(FSixieme, FItem);
    const uint32_t autre = ItemNiveau(FSixieme, FAutreItem);
    const uint32_t dupont6B = Prof(FDupont, relation, F6B);
    const uint32_t dupontTout = Prof(FDupont, relation, 0);
    const uint32_t dupont6A = Prof(FDupont, relation, F6A);
    const uint32_t durand6A = Prof(FDurand, relation, F6A);
    const uint32_t dupontAutre = Prof(FDupont, autre, F6A);
    EXPECT_THROW(Prof(FDupont, relation, F6A), EExceptionCreationImpossible);
    EXPECT_THROW(Prof(FDupont, relation, 0), EExceptionCreationImpossible);
    // A staff member may sit beside a teacher on the same relation and class.
    const uint32_t martin6A = Personnel(FMartin, relation, F6A);
    EXPECT_THROW(Personnel(FMartin, relation, F6A), EExceptionCreationImpossible);

    // The people of a relation: with the relation alone every class, class 0 first.
    TypeRelationItemNiveauProfesseur cle;
    cle.NumeroRelationItemNiveau = relation;
    EXPECT_EQ(Vecteur(Profs().IndexNumeroRelationItemNiveauNumeroClasse()->ChercherNumeros(cle, 1)),
              (std::vector<uint32_t>{dupontTout, dupont6A, durand6A, dupont6B}));
    cle.NumeroClasse = F6A;
    EXPECT_EQ(Vecteur(Profs().IndexNumeroRelationItemNiveauNumeroClasse()->ChercherNumeros(cle)),
              (std::vector<uint32_t>{dupont6A, durand6A}));
    // What one teacher is attached to.
    cle = {};
    cle.NumeroProfesseur = FDupont;
    EXPECT_EQ(Vecteur(Profs().IndexNumeroProfesseurNumeroRelationItemNiveauNumeroClasse()->ChercherNumeros(cle, 1)),
              (std::vector<uint32_t>{dupontTout, dupont6A, dupont6B, dupontAutre}));
    // Everything attached to a class.
    cle = {};
    cle.NumeroClasse = F6A;
    EXPECT_EQ(Vecteur(Profs().IndexNumeroClasse()->ChercherNumeros(cle)),
              (std::vector<uint32_t>{dupont6A, durand6A, dupontAutre}));
    TypeRelationItemNiveauPersonnel clePersonnel;
    clePersonnel.NumeroClasse = F6A;
    EXPECT_EQ(Vecteur(Personnels().IndexNumeroClasse()->ChercherNumeros(clePersonnel)),
              (std::vector<uint32_t>{martin6A}));
}

TEST_F(NiveauxDesItems, RelationDeNiveauUtiliseeNonSupprimable) {
    const uint32_t relation = ItemNiveau(FSixieme, FItem);
    const uint32_t prof = Prof(FDupont, relation, 0);
    const uint32_t personnel = Personnel(FMartin, relation, F6A);
    EXPECT_THROW(Items().Supprimer(relation), EExceptionReferencementArticleSurSuppression);
    Profs().Supprimer(prof);
    EXPECT_THROW(Items().Supprimer(relation), EExceptionReferencementArticleSurSuppression);
    Personnels().Supprimer(personnel);
    Items().Supprimer(relation);
    EXPECT_EQ(Items().NombreArticles(), 0u);
}

TEST_F(NiveauxDesItems, SousItems) {
    const uint32_t relation = [&] {
        TypeRelationSousItemNiveau r;
        r.NumeroNiveau = FSixieme;
        r.NumeroSousItem = FItem;
        return SousItems().Creer(r);
    }();
    TypeRelationSousItemNiveau doublon;
    doublon.NumeroNiveau = FSixieme;
    doublon.NumeroSousItem = FItem;
    EXPECT_THROW(SousItems().Creer(doublon), EExceptionCreationImpossible);
    doublon.NumeroNiveau = FCinquieme;
    EXPECT_NE(SousItems().Creer(doublon), 0u);

    TypeRelationSousItemNiveauProfesseur p;
    p.NumeroProfesseur = FDupont;
    p.NumeroRelationSousItemNiveau = relation;
    const uint32_t prof = ProfsSousItems().Creer(p);
    EXPECT_THROW(ProfsSousItems().Creer(p), EExceptionCreationImpossible);
    EXPECT_THROW(SousItems().Supprimer(relation), EExceptionReferencementArticleSurSuppression);
    ProfsSousItems().Supprimer(prof);
    SousItems().Supprimer(relation);
}

} // namespace
} // namespace vsm
