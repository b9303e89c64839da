// The homework book: entries and their weeks, the locked built-in categories
// and the labels of older bases, the ordered elements of an entry, homework
// done by students, and visas checked against the table of the person's kind.

#include "model/tables/TableAmb_CahierDeTexte.h"
#include "model/tables/TableAmb_CategorieCahierDeTexte.h"
#include "model/tables/TableAmb_ContenuDeCours.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_PersonnelHistorique.h"
#include "model/tables/TableAmb_ProfesseurHistorique.h"
#include "model/tables/TableAmb_RelationCahierDeTexteElement.h"
#include "model/tables/TableAmb_RelationDossierProgressionElement.h"
#include "model/tables/TableAmb_RelationTravailAFaireEleve.h"
#include "model/tables/TableAmb_TravailAFaire.h"
#include "model/tables/TableAmb_VisaCahierDeTexte.h"
#include "model/tables/decl/TablesAmb.h"

#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
    TypeDomaine d;
    for (int32_t s : ASemaines)
        d.AjouterSemaine(s);
    return d;
}

void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    AAssoc.Declarer(&TypeInfoTypeGenreElementCDT, {ABase.Table("ContenuDeCours"), ABase.Table("TravailAFaire")});
    AAssoc.Declarer(&TypeInfoTypeGenreIndividu,
                    {nullptr, ABase.Table("InspecteurPedagogique"), ABase.Table("Personnel"), ABase.Table("Professeur"),
                     ABase.Table("ProfesseurHistorique"), ABase.Table("PersonnelHistorique")});
}

class CahierDeTexte : public ::testing::Test {
protected:
    CahierDeTexte() : FArticles(FBase) {}

    TXiCahierDeTexte& Cahiers() { return FBase.Xi<TXiCahierDeTexte>("CahierDeTexte"); }
    TXiCategorieCahierDeTexte& Categories() { return FBase.Xi<TXiCategorieCahierDeTexte>("CategorieCahierDeTexte"); }
    TXiContenuDeCours& Contenus() { return FBase.Xi<TXiContenuDeCours>("ContenuDeCours"); }
    TXiTravailAFaire& Travaux() { return FBase.Xi<TXiTravailAFaire>("TravailAFaire"); }
    TXiRelationCahierDeTexteElement& Elements() {
        return FBase.Xi<TXiRelationCahierDeTexteElement>("RelationCahierDeTexteElement");
    }
    TXiRelationTravailAFaireEleve& Faits() {
        return FBase.Xi<TXiRelationTravailAFaireEleve>("RelationTravailAFaireEleve");
    }
    TXiVisaCahierDeTexte& Visas() { return FBase.Xi<TXiVisaCahierDeTexte>("VisaCahierDeTexte"); }

    // An entry of a course: the lookups read only the number, so the course
    // itself is not built (raw add, without reference checks nor ident).
    uint32_t Entree(uint32_t ACours, const TypeDomaine& ADomaine) {
        TypeCahierDeTexte c;
        Cahiers().InitialiserArticle(c);
        c.Ident = IdentBrut();
        c.NumeroCours = ACours;
        c.Domaine = ADomaine;
        return Cahiers().AjouterArticle(&c);
    }
    uint32_t Categorie(const QString& ALibelle,
                       TypeOrigineCreationCategorieCahierDeTexte AOrigine = OCCCDT_Utilisateur) {
        TypeCategorieCahierDeTexte c;
        Categories().InitialiserArticle(c);
        c.Libelle = ALibelle;
        c.OrigineCreation = AOrigine;
        return Categories().Creer(c);
    }
    uint32_t Contenu(const QString& ATitre, uint32_t ACategorie = 0) {
        TypeContenuDeCours c;
        c.Titre = ATitre;
        c.NumeroCategorie = ACategorie;
        return Contenus().Creer(c);
    }
    uint32_t Travail(TypeGenreTravailAFaire AGenre = G2_AFaire) {
        TypeTravailAFaire t;
        t.Date = EncodeDate(2026, 3, 2);
        t.GenreTAF = AGenre;
        return Travaux().Creer(t);
    }
    uint32_t Element(uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre,
                     uint32_t ARelationDossier = 0) {
        TypeRelationCahierDeTexteElement r;
        r.NumeroCahierDeTexte = ACahier;
        r.GenreElementCDT = AGenre;
        r.NumeroElementCDT = AElement;
        r.Ordre = AOrdre;
        r.NumeroRelationDossierProgressionElement = ARelationDossier;
        return Elements().Creer(r);
    }
    uint32_t Visa(uint32_t ACahier, TypeGenreIndividu AGenre, uint32_t AIndividu) {
        TypeVisaCahierDeTexte v;
        Visas().InitialiserArticle(v);
        v.NumeroCahierDeTexte = ACahier;
        v.GenreIndividu = AGenre;
        v.NumeroIndividu = AIndividu;
        return Visas().Creer(v);
    }
    // The inspector's own rules (logins) are not the subject here.
    uint32_t Inspecteur(const QString& ANom) {
        TypeInspecteurPedagogique i;
        i.Ident = IdentBrut();
        i.Nom = ANom;
        return FBase.Xi<TXiInspecteurPedagogique>("InspecteurPedagogique").AjouterArticle(&i);
    }

    // Idents for raw adds, clear of those the tables draw.
    uint32_t IdentBrut() { return 1000 + ++FIdentsBruts; }

    essai::TBaseDeclaree FBase{TablesAmb(), {{"TParametresContact", nullptr}}, DeclarerGenres};
    essai::TArticlesMinimaux FArticles;
    uint32_t FIdentsBruts = 0;
};

TEST_F(CahierDeTexte, EntreesEtSemaines) {
    const uint32_t a = Entree(5, Semaines({1, 2, 3}));
    const uint32_t b = Entree(5, Semaines({10}));
    const uint32_t sansCours = Entree(0, Semaines({4}));
    Entree(6, Semaines({30}));

    TCardinalDynArray n;
    Cahiers().GetNumerosDuCours(5, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a, b}));

    // Exact weeks only for the search; meeting weeks for the list.
    EXPECT_EQ(Cahiers().ChercherParCoursEtDomaine(5, Semaines({1, 2, 3})), a);
    EXPECT_EQ(Cahiers().ChercherParCoursEtDomaine(5, Semaines({3, 4})), 0u);
    Cahiers().GetNumerosDuCoursSurDomaine(5, Semaines({3, 4}), n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a}));

    struct Cas {
        uint32_t numero;
        TypeDomaine domaine;
        bool attendu;
    };
    const Cas cas[] = {{a, Semaines({3}), true}, {a, Semaines({4, 52}), false}, {999, Semaines({1}), false}};
    for (const Cas& c : cas)
        EXPECT_EQ(Cahiers().EstSurDomaine(c.numero, c.domaine), c.attendu) << c.numero;

    TypeDomaine d;
    Cahiers().GetDomaineDuCours(5, d);
    EXPECT_EQ(d, Semaines({1, 2, 3, 10}));
    Cahiers().GetDomaineDuCours(7, d);
    EXPECT_TRUE(d.EstVide());
    Cahiers().GetDomaine(999, d);
    EXPECT_TRUE(d.EstVide());

    Cahiers().GetNumerosSansCours(n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{sansCours}));

    // Through the checked write, the course must exist.
    TypeCahierDeTexte c;
    c.NumeroCours = 42;
    EXPECT_THROW(Cahiers().Creer(c), EExceptionReferencementInvalide);
    c.NumeroCours = 0;
    EXPECT_NE(Cahiers().Creer(c), 0u);
}

TEST_F(CahierDeTexte, CategoriesPredefiniesVerrouillees) {
    const uint32_t cours = Categorie(QStringLiteral("Cours"), OCCCDT_Pre_Cours);
    const uint32_t mienne = Categorie(QStringLiteral("Exposé"));
    EXPECT_FALSE(Categories().EstSupprimable(cours));
    EXPECT_FALSE(Categories().EstModifiable(cours));
    EXPECT_FALSE(Categories().EstSupprimable(999));
    EXPECT_TRUE(Categories().EstSupprimable(mienne));
    EXPECT_TRUE(Categories().EstModifiable(mienne));

    // Labels unique whatever the case; one built-in category per origin.
    EXPECT_THROW(Categorie(QStringLiteral("cours")), EExceptionCreationImpossible);
    EXPECT_THROW(Categorie(QStringLiteral("Autre cours"), OCCCDT_Pre_Cours), EExceptionCreationImpossible);
    EXPECT_EQ(Categories().ChercherParOrigine(OCCCDT_Pre_Cours), cours);
    EXPECT_EQ(Categories().ChercherParOrigine(OCCCDT_Pre_TP), 0u);
    EXPECT_EQ(Categories().GetLibelle(mienne), QStringLiteral("Exposé"));
    EXPECT_EQ(Categories().GetLibelle(999), QString());

    // A content keeps its category.
    Contenu(QStringLiteral("Chapitre 1"), mienne);
    EXPECT_THROW(Categories().Supprimer(mienne), EExceptionReferencementArticleSurSuppression);
    TCardinalDynArray n;
    Contenus().GetNumerosDeCategorie(mienne, n);
    EXPECT_EQ(n.Length(), 1);
}

TEST_F(CahierDeTexte, OrigineDepuisLibelle) {
    struct Cas {
        QString libelle;
        TypeOrigineCreationCategorieCahierDeTexte attendu;
    };
    const Cas cas[] = {
        {QStringLiteral("Cours"), OCCCDT_Pre_Cours},
        {QStringLiteral("  devoir sur table \t"), OCCCDT_Pre_Devoir},
        {QStringLiteral("TRAVAUX DIRIGÉS"), OCCCDT_Pre_TD},
        {QStringLiteral("Travaux pratiques"), OCCCDT_Pre_TP},
        {QStringLiteral("Cours magistral"), OCCCDT_Utilisateur},
        {QString(), OCCCDT_Utilisateur},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TXiCategorieCahierDeTexte::OrigineCreationDepuisLibelle(c.libelle), c.attendu)
            << c.libelle.toStdString();
}

TEST_F(CahierDeTexte, ElementsDUneEntree) {
    const uint32_t cahier = Entree(0, Semaines({1}));
    const uint32_t autre = Entree(0, Semaines({2}));
    const uint32_t c1 = Contenu(QStringLiteral("Intro")), c2 = Contenu(QStringLiteral("Suite"));
    const uint32_t t1 = Travail(G1_AApprendre);
    const uint32_t rT1 = Element(cahier, tGECDT_TravailAFaire, t1, 0);
    const uint32_t rC2 = Element(cahier, tGECDT_ContenuDeCours, c2, 1);
    const uint32_t rC1 = Element(cahier, tGECDT_ContenuDeCours, c1, 0);
    const uint32_t ailleurs = Element(autre, tGECDT_ContenuDeCours, c1, 0);

    TCardinalDynArray n;
    Elements().GetNumerosDuCahierDeTexte(cahier, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{rC1, rC2, rT1}));
    Elements().GetNumerosElements(cahier, tGECDT_ContenuDeCours, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{c1, c2}));
    EXPECT_EQ(Elements().GetPremierContenu(cahier), c1);
    EXPECT_EQ(Elements().GetPremierContenu(autre), c1);
    EXPECT_EQ(Elements().GetDernierOrdre(cahier, tGECDT_ContenuDeCours), 1);
    EXPECT_EQ(Elements().GetDernierOrdre(autre, tGECDT_TravailAFaire), -1);
    EXPECT_EQ(Elements().GetNombreElements(cahier), 3);
    EXPECT_EQ(Elements().GetNumeroRelation(cahier, tGECDT_TravailAFaire, t1), rT1);
    // The same number under the other kind is another element.
    EXPECT_EQ(Elements().GetNumeroRelation(cahier, tGECDT_ContenuDeCours, c2), rC2);
    EXPECT_EQ(Elements().GetNumeroRelation(cahier, tGECDT_TravailAFaire, c2), 0u);

    Elements().GetNumerosDeElement(c1, tGECDT_ContenuDeCours, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{rC1, ailleurs}));
    EXPECT_EQ(Elements().GetNumeroCahierDeTexteDeElement(c1, tGECDT_ContenuDeCours), cahier);
    EXPECT_EQ(Elements().GetNumeroCahierDeTexteDeElement(c2, tGECDT_TravailAFaire), 0u);

    // Once per entry; the element must exist in the table of its kind.
    EXPECT_THROW(Element(cahier, tGECDT_ContenuDeCours, c1, 5), EExceptionCreationImpossible);
    EXPECT_THROW(Element(cahier, tGECDT_TravailAFaire, c2, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Element(cahier, tGECDT_ContenuDeCours, 0, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Element(0, tGECDT_ContenuDeCours, c2, 0), EExceptionReferencementInvalide);
    // A listed content stays.
    EXPECT_THROW(Contenus().Supprimer(c1), EExceptionReferencementArticleSurSuppression);

    EXPECT_TRUE(Travaux().EstAApprendre(t1));
    EXPECT_FALSE(Travaux().EstAApprendre(999));
    EXPECT_EQ(Travaux().GetGenreTAF(999), G0_Tous);
}

TEST_F(CahierDeTexte, ElementPrisDUnDossier) {
    const uint32_t cahier = Entree(0, Semaines({1}));
    const uint32_t c1 = Contenu(QStringLiteral("Intro"));
    // The folder element itself is not under test: added raw.
    TypeRelationDossierProgressionElement e;
    e.Ident = IdentBrut();
    e.GenreElementCDT = tGECDT_ContenuDeCours;
    e.NumeroElementCDT = c1;
    const uint32_t dossier =
        FBase.Xi<TXiRelationDossierProgressionElement>("RelationDossierProgressionElement").AjouterArticle(&e);
    const uint32_t r = Element(cahier, tGECDT_ContenuDeCours, c1, 0, dossier);

    EXPECT_EQ(Elements().ChercherParRelationDossierProgressionElement(cahier, dossier), r);
    EXPECT_EQ(Elements().ChercherParRelationDossierProgressionElement(cahier, 0), 0u);
    TCardinalDynArray n;
    Elements().GetNumerosDeRelationDossierProgressionElement(dossier, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{r}));
    EXPECT_THROW(Element(cahier, tGECDT_TravailAFaire, Travail(), 0, dossier + 1), EExceptionReferencementInvalide);
}

TEST_F(CahierDeTexte, TravauxFaits) {
    const uint32_t t1 = Travail(), t2 = Travail();
    const uint32_t paul = FArticles.Eleve(QStringLiteral("Paul")), anne = FArticles.Eleve(QStringLiteral("Anne"));
    auto fait = [&](uint32_t AEleve, uint32_t ATravail) {
        TypeRelationTravailAFaireEleve r;
        r.NumeroEleve = AEleve;
        r.NumeroTravailAFaire = ATravail;
        return Faits().Creer(r);
    };
    const uint32_t annT2 = fait(anne, t2), paulT1 = fait(paul, t1), annT1 = fait(anne, t1);
    EXPECT_THROW(fait(anne, t1), EExceptionCreationImpossible);
    EXPECT_THROW(fait(0, t1), EExceptionReferencementInvalide);
    EXPECT_THROW(fait(paul, 0), EExceptionReferencementInvalide);

    TCardinalDynArray n;
    Faits().GetNumerosDeEleve(anne, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{annT1, annT2}));
    Faits().GetNumerosDuTravailAFaire(t1, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{paulT1, annT1}));
}

TEST_F(CahierDeTexte, Visas) {
    const uint32_t cahier = Entree(0, Semaines({1}));
    const uint32_t autre = Entree(0, Semaines({2}));
    const uint32_t inspecteur = Inspecteur(QStringLiteral("Roux"));
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Blanc"));
    TypeProfesseurHistorique p;
    p.Nom = QStringLiteral("Noir");
    const uint32_t ancien = FBase.Xi<TXiProfesseurHistorique>("ProfesseurHistorique").Creer(p);

    TypeVisaCahierDeTexte v;
    Visas().InitialiserArticle(v);
    EXPECT_EQ(v.GenreIndividu, tGI_Administratif);
    EXPECT_EQ(v.NumeroIndividu, 0u);

    const uint32_t vInspecteur = Visa(cahier, tGI_Inspecteur, inspecteur);
    EXPECT_TRUE(Visas().EstVise(cahier));
    EXPECT_EQ(Visas().GetPremierVisaHorsInspecteur(cahier), 0u);
    const uint32_t vAncien = Visa(cahier, tGI_ProfesseurHistorique, ancien);
    const uint32_t vPersonnel = Visa(cahier, tGI_Personnel, personnel);
    EXPECT_FALSE(Visas().EstVise(autre));

    TCardinalDynArray n;
    Visas().GetNumerosDuCahierDeTexte(cahier, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{vInspecteur, vPersonnel, vAncien}));
    EXPECT_EQ(Visas().GetPremierVisaHorsInspecteur(cahier), vPersonnel);
    Visas().GetNumerosDeIndividu(personnel, tGI_Personnel, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{vPersonnel}));

    // One visa per person and entry; the person is looked for in the table of its kind.
    EXPECT_THROW(Visa(cahier, tGI_Personnel, personnel), EExceptionCreationImpossible);
    EXPECT_THROW(Visa(autre, tGI_PersonnelHistorique, ancien), EExceptionReferencementInvalide);
    EXPECT_THROW(Visa(autre, tGI_Personnel, 0), EExceptionReferencementInvalide);
    // The administration has no table: any number passes.
    EXPECT_NE(Visa(autre, tGI_Administratif, 77), 0u);
    EXPECT_THROW(Cahiers().Supprimer(cahier), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
