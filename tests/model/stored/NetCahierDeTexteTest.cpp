// The stored forms of the homework book and of its categories: the layout of
// each file, the lesson contents and visas that entries of older grades files
// become once added, the categories of those files known by their labels, and
// the six built-in categories.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_CahierDeTexte.h"
#include "model/stored/NetTableAmb_TexteKorAvant1200.h"
#include "model/tables/TableAmb_CahierDeTexte.h"
#include "model/tables/TableAmb_CategorieCahierDeTexte.h"
#include "model/tables/TableAmb_ContenuDeCours.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_RelationCahierDeTexteElement.h"
#include "model/tables/TableAmb_VisaCahierDeTexte.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetCahierDeTexte : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetCahierDeTexte() {
        TypeCours c;
        c.Ident = IdentCours;
        FCours = FBase.Xi<TXiCours>().AjouterArticle(&c);
    }

    TXiCahierDeTexte& Cahiers() { return FBase.Xi<TXiCahierDeTexte>(); }
    TXiCategorieCahierDeTexte& Categories() { return FBase.Xi<TXiCategorieCahierDeTexte>(); }
    TXiContenuDeCours& Contenus() { return FBase.Xi<TXiContenuDeCours>(); }
    TXiVisaCahierDeTexte& Visas() { return FBase.Xi<TXiVisaCahierDeTexte>(); }
    TXiRelationCahierDeTexteElement& Relations() { return FBase.Xi<TXiRelationCahierDeTexteElement>(); }

    uint32_t Categorie(const QString& ALibelle) {
        TypeCategorieCahierDeTexte c;
        Categories().InitialiserArticle(c);
        c.Libelle = ALibelle;
        return Categories().Creer(c);
    }

    // What the reading of one record does: the actions reset, the record
    // converted and added, then the actions run on the new entry.
    template <class TNet, class TStocke>
    uint32_t LireEntree(const TStocke& AStocke, IPtr<IErreur>& AErreur) {
        auto* net = dynamic_cast<TNet*>(Net(u"CAHIERDETEXTE"));
        EXPECT_NE(net, nullptr);
        if (!net)
            return 0;
        std::vector<TActionPostLectureArticle*> actions{net->ActionContenu()};
        if constexpr (std::is_same_v<TNet, TNetCahierDeTexteKORAvantAmberon>)
            actions.push_back(net->ActionVisa());
        for (TActionPostLectureArticle* a : actions)
            a->Init();
        TypeCahierDeTexte c;
        AErreur = nullptr;
        net->ConvertirDepuisStockage(&AStocke, &c, AErreur, false);
        const uint32_t numero = Cahiers().AjouterArticle(&c);
        for (TActionPostLectureArticle* a : actions) {
            IPtr<IErreur> e;
            a->DoExecuter(numero, e);
            if (e && !AErreur)
                AErreur = e;
            else if (e)
                AErreur->AjouterResultat(e.get());
        }
        return numero;
    }

    TypeNetCahierDeTexteKORAvantAmberon Entree19(const QString& ATitre, const QString& AContenu,
                                                 uint32_t AIdentCategorie, uint32_t AIdentPersonnel,
                                                 TDateTime ADateVisa) {
        TypeNetCahierDeTexteKORAvantAmberon s;
        s.Ident = ++FIdents;
        s.Titre = ATitre;
        s.Contenu = AContenu;
        s.IdentCategorie = AIdentCategorie;
        s.IdentCours = IdentCours;
        s.IdentPersonnel = AIdentPersonnel;
        s.DateVisa = ADateVisa;
        s.Domaine.AjouterSemaine(3);
        s.Publie = true;
        return s;
    }

    static constexpr uint32_t IdentCours = 500;
    uint32_t FCours = 0;
    uint32_t FIdents = 100;
};

TEST_F(NetCahierDeTexte, TheLayoutsOfEachFile) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Cahier;
        const char* Categorie;
    };
    const Cas cas[] = {
        {POV_KORVANE, {11, 9}, "TNetCahierDeTexteKORAvant12_0_0", "TNetCategorieCahierDeTexteKORAvantAmberon"},
        {POV_KORVANE, {12}, "TNetCahierDeTexteKORAvantAmberon", "TNetCategorieCahierDeTexteKORAvantAmberon"},
        {POV_KORVANE, {19, 5}, "TNetCahierDeTexteKORAvantAmberon", "TNetCategorieCahierDeTexteKORAvantAmberon"},
        {POV_KORVANE, {20}, "TNetCahierDeTexte", "TNetCategorieCahierDeTexte"},
        {POV_TEV, {19}, "TNetCahierDeTexte", "TNetCategorieCahierDeTexte"},
        {POV_AMBERON, {22, 1}, "TNetCahierDeTexte", "TNetCategorieCahierDeTexte"},
    };
    const TDescriptionNetTable& cahier = TInstanciateurCahierDeTexte::Description();
    const TDescriptionNetTable& categorie = TInstanciateurCategorieCahierDeTexte::Description();
    for (const Cas& c : cas) {
        const TRegleDispositionNet* r = RegleDispositionNet(cahier, c.Produit, V(c.Version));
        EXPECT_STREQ(r ? r->Nom : cahier.NomCourante, c.Cahier) << int(c.Produit);
        r = RegleDispositionNet(categorie, c.Produit, V(c.Version));
        EXPECT_STREQ(r ? r->Nom : categorie.NomCourante, c.Categorie) << int(c.Produit);
    }
    for (const TDescriptionNetTable* d : {&cahier, &categorie}) {
        EXPECT_EQ(VersionMinimaleNet(*d, POV_AMBERON), (std::vector<uint8_t>{20, 0, 0, 0}));
        EXPECT_EQ(VersionMinimaleNet(*d, POV_TEV), (std::vector<uint8_t>{20, 0, 0, 0}));
        EXPECT_TRUE(VersionMinimaleNet(*d, POV_KORVANE).empty());
    }

    // The older layouts get their actions: the content, and the visa from 12 on.
    Instancier(POV_KORVANE, V({11}));
    auto* avant12 = Net<TNetCahierDeTexteKORAvant12_0_0>(u"CAHIERDETEXTE");
    ASSERT_NE(avant12, nullptr);
    EXPECT_EQ(avant12->NombreActionsPostLecture(), 1);
    EXPECT_NE(avant12->ActionContenu(), nullptr);
    Instancier(POV_KORVANE, V({19}));
    auto* avant20 = Net<TNetCahierDeTexteKORAvantAmberon>(u"CAHIERDETEXTE");
    ASSERT_NE(avant20, nullptr);
    EXPECT_EQ(avant20->NombreActionsPostLecture(), 2);
    Instancier(POV_KORVANE, V({20}));
    ASSERT_NE(Net(u"CAHIERDETEXTE"), nullptr);
    EXPECT_EQ(Net(u"CAHIERDETEXTE")->NombreActionsPostLecture(), 0);
    Instancier(POV_AMBERON, V({19}));
    EXPECT_EQ(Net(u"CAHIERDETEXTE"), nullptr);
    EXPECT_EQ(Net(u"CATEGORIECAHIERDETEXTE"), nullptr);
}

TEST_F(NetCahierDeTexte, TheCurrentLayoutRequiresTheCourse) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetCahierDeTexte>(u"CAHIERDETEXTE");
    ASSERT_NE(net, nullptr);
    TypeNetCahierDeTexte s;
    s.Ident = 4;
    s.IdentCours = IdentCours;
    s.Domaine.AjouterSemaine(12);
    s.CommentairePrive = QStringLiteral("Prévoir les corrigés");
    TypeCahierDeTexte c;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, c, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(c.NumeroCours, FCours);
    EXPECT_TRUE(c.Domaine.Contient(12));
    EXPECT_EQ(c.CommentairePrive, s.CommentairePrive);
    TypeNetCahierDeTexte ecrit;
    net->ConvertirTypeEnNet(c, ecrit, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(ecrit.IdentCours, IdentCours);

    s.IdentCours = 0;
    net->ConvertirNetEnType(s, c, e, GenreConversionCreation);
    ASSERT_TRUE(e);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiCours - IDENT = 0")});
}

TEST_F(NetCahierDeTexte, AnEntryOfVersion19BecomesAnEntryWithItsContentAndItsVisa) {
    const uint32_t categorie = Categorie(QStringLiteral("Exercices"));
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Durand"));
    Instancier(POV_KORVANE, V({19}));
    IPtr<IErreur> e;
    const uint32_t entree = LireEntree<TNetCahierDeTexteKORAvantAmberon>(
        Entree19(QStringLiteral("Chapitre 3"), QStringLiteral("Les fractions"), Ident<TXiCategorieCahierDeTexte>(categorie),
                 Ident<TXiPersonnel>(personnel), 45210.0),
        e);
    EXPECT_FALSE(e) << Messages(e).join(u'\n').toStdString();
    ASSERT_NE(entree, 0u);
    EXPECT_EQ(Cahiers().Contenu(entree)->NumeroCours, FCours);
    EXPECT_TRUE(Cahiers().Contenu(entree)->Publie);
    EXPECT_TRUE(Cahiers().Contenu(entree)->Domaine.Contient(3));

    const uint32_t contenu = Relations().GetPremierContenu(entree);
    ASSERT_NE(contenu, 0u);
    EXPECT_EQ(Contenus().NombreArticles(), 1u);
    EXPECT_EQ(Contenus().Contenu(contenu)->Titre, QStringLiteral("Chapitre 3"));
    EXPECT_EQ(Contenus().Contenu(contenu)->Libelle, QStringLiteral("Les fractions"));
    EXPECT_EQ(Contenus().Contenu(contenu)->NumeroCategorie, categorie);

    ASSERT_EQ(Visas().NombreArticles(), 1u);
    const TypeVisaCahierDeTexte* visa = Visas().Contenu(Visas().Numeros()[0]);
    EXPECT_EQ(visa->NumeroCahierDeTexte, entree);
    EXPECT_EQ(visa->GenreIndividu, tGI_Personnel);
    EXPECT_EQ(visa->NumeroIndividu, personnel);
    EXPECT_EQ(visa->DateVisa, 45210.0);
}

TEST_F(NetCahierDeTexte, WhatAnOlderEntryHoldsDecidesWhatItBecomes) {
    const uint32_t categorie = Categorie(QStringLiteral("Exercices"));
    const uint32_t identCategorie = Ident<TXiCategorieCahierDeTexte>(categorie);
    struct Cas {
        const char* Quoi;
        const char16_t* Titre;
        const char16_t* Contenu;
        uint32_t IdentCategorie;
        TDateTime DateVisa;
        uint32_t Contenus;
        uint32_t Visas;
    };
    const Cas cas[] = {
        {"nothing", u"", u"", 0, 0, 0, 0},
        {"a category alone", u"", u"", identCategorie, 0, 1, 0},
        {"a text alone", u"", u"Lire p. 12", 0, 0, 1, 0},
        {"a visa date alone, by the administration", u"", u"", 0, 45000, 0, 1},
    };
    Instancier(POV_KORVANE, V({15}));
    uint32_t contenus = 0, visas = 0;
    for (const Cas& c : cas) {
        IPtr<IErreur> e;
        const uint32_t entree = LireEntree<TNetCahierDeTexteKORAvantAmberon>(
            Entree19(QString::fromUtf16(c.Titre), QString::fromUtf16(c.Contenu), c.IdentCategorie, 0, c.DateVisa), e);
        EXPECT_FALSE(e) << c.Quoi;
        contenus += c.Contenus;
        visas += c.Visas;
        EXPECT_EQ(Contenus().NombreArticles(), contenus) << c.Quoi;
        EXPECT_EQ(Visas().NombreArticles(), visas) << c.Quoi;
        if (c.Visas) {
            TCardinalDynArray v;
            Visas().GetNumerosDuCahierDeTexte(entree, v);
            ASSERT_EQ(v.size(), 1u) << c.Quoi;
            EXPECT_EQ(Visas().Contenu(v[0])->GenreIndividu, tGI_Administratif);
            EXPECT_EQ(Visas().Contenu(v[0])->DateVisa, c.DateVisa);
        }
    }
}

TEST_F(NetCahierDeTexte, MissingCategoriesAndStaffMembersOfOlderEntriesAreErrors) {
    Instancier(POV_KORVANE, V({15}));
    IPtr<IErreur> e;
    const uint32_t entree = LireEntree<TNetCahierDeTexteKORAvantAmberon>(
        Entree19(QStringLiteral("Chapitre 4"), QString(), 999, 0, 0), e);
    ASSERT_TRUE(e);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiCategorieCahierDeTexte - IDENT = 999")});
    // The content is still made, without category.
    const uint32_t contenu = Relations().GetPremierContenu(entree);
    ASSERT_NE(contenu, 0u);
    EXPECT_EQ(Contenus().Contenu(contenu)->NumeroCategorie, 0u);

    // A visa by a staff member the file lacks is not made.
    LireEntree<TNetCahierDeTexteKORAvantAmberon>(Entree19(QString(), QString(), 0, 77, 45000), e);
    ASSERT_TRUE(e);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiPersonnel - IDENT = 77")});
    EXPECT_EQ(Visas().NombreArticles(), 0u);
}

TEST_F(NetCahierDeTexte, AnEntryOfVersion11KeepsItsTitleCategoryAndText) {
    const uint32_t categorie = Categorie(QStringLiteral("Exercices"));
    Instancier(POV_KORVANE, V({11}));
    TypeNetCahierDeTexteKORAvant12_0_0 s;
    s.Ident = 60;
    s.Titre = QStringLiteral("Révisions");
    s.IdentCategorie = Ident<TXiCategorieCahierDeTexte>(categorie);
    auto* textes = FBase.GetTableDeClasse<TXiTexte>();
    ASSERT_NE(textes, nullptr);
    TypeTexteKorAvant1200 texte;
    texte.Chaine = QStringLiteral("Exercices 3 et 4 page 52");
    s.IdentContenu = textes->IdentDeNumero(textes->Creer(texte));
    s.IdentCours = IdentCours;
    s.Domaine.AjouterSemaine(40);
    IPtr<IErreur> e;
    const uint32_t entree = LireEntree<TNetCahierDeTexteKORAvant12_0_0>(s, e);
    EXPECT_FALSE(e);
    EXPECT_TRUE(Cahiers().Contenu(entree)->Domaine.Contient(40));
    EXPECT_TRUE(Cahiers().Contenu(entree)->CommentairePrive.isEmpty());
    const uint32_t contenu = Relations().GetPremierContenu(entree);
    ASSERT_NE(contenu, 0u);
    EXPECT_EQ(Contenus().Contenu(contenu)->Titre, QStringLiteral("Révisions"));
    EXPECT_EQ(Contenus().Contenu(contenu)->Libelle, QStringLiteral("Exercices 3 et 4 page 52"));
    EXPECT_EQ(Contenus().Contenu(contenu)->NumeroCategorie, categorie);
    EXPECT_EQ(Visas().NombreArticles(), 0u);
}

TEST_F(NetCahierDeTexte, TheCategoriesOfOlderGradesFilesAreKnownByTheirLabels) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetCategorieCahierDeTexteKORAvantAmberon>(u"CATEGORIECAHIERDETEXTE");
    ASSERT_NE(net, nullptr);
    struct Cas {
        const char16_t* Libelle;
        TypeOrigineCreationCategorieCahierDeTexte Origine;
    };
    const Cas cas[] = {{u"  travaux pratiques ", OCCCDT_Pre_TP},
                       {u"Devoir sur Table", OCCCDT_Pre_Devoir},
                       {u"COURS", OCCCDT_Pre_Cours},
                       {u"Interrogation écrite", OCCCDT_Utilisateur}};
    for (const Cas& c : cas) {
        TypeNetCategorieCahierDeTexteKORAvantAmberon s;
        s.Ident = 3;
        s.Libelle = QString::fromUtf16(c.Libelle);
        TypeCategorieCahierDeTexte lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << lu.Libelle.toStdString();
        EXPECT_EQ(lu.Libelle, QString::fromUtf16(c.Libelle));
    }
}

TEST_F(NetCahierDeTexte, ABaseWithoutCategoriesGetsTheSixBuiltInOnes) {
    const uint32_t cours = Categorie(QStringLiteral("cours"));
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(
        Creer<TGestionnaireArticlesInitiauxCategorieCahierDeTexte>(&FBase));
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Categories().NombreArticles(), 1u);
    EXPECT_EQ(Categories().Contenu(cours)->OrigineCreation, OCCCDT_Utilisateur);

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Categories().NombreArticles(), 6u);
    const std::pair<TypeOrigineCreationCategorieCahierDeTexte, const char16_t*> attendus[] = {
        {OCCCDT_Pre_Cours, u"cours"},
        {OCCCDT_Pre_Correction, u"Correction"},
        {OCCCDT_Pre_Devoir, u"Devoir sur table"},
        {OCCCDT_Pre_Interro, u"Interrogation orale"},
        {OCCCDT_Pre_TD, u"Travaux dirigés"},
        {OCCCDT_Pre_TP, u"Travaux pratiques"}};
    for (const auto& [origine, libelle] : attendus) {
        const uint32_t numero = Categories().ChercherParOrigine(origine);
        ASSERT_NE(numero, 0u) << int(origine);
        EXPECT_EQ(Categories().Contenu(numero)->Libelle, QString::fromUtf16(libelle));
    }
    EXPECT_EQ(Categories().ChercherParOrigine(OCCCDT_Pre_Cours), cours);

    // A built-in category renamed by the user is found by its origin.
    TypeCategorieCahierDeTexte c;
    const uint32_t td = Categories().ChercherParOrigine(OCCCDT_Pre_TD);
    Categories().LireArticle(td, c);
    c.Libelle = QStringLiteral("TD de groupe");
    Categories().Modifier(td, c);
    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Categories().NombreArticles(), 6u);
    EXPECT_EQ(Categories().Contenu(td)->Libelle, QStringLiteral("TD de groupe"));
}

} // namespace
} // namespace vsm
