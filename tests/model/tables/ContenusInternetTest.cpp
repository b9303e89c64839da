// What the web space publishes besides news items and events: canteen menus
// (unique food names and meal dates, a food once per meal), the
// establishment's documents with their links to news items and events, and
// the answers of an answer list, which come back by text.

#include "model/tables/TableAmb_DocJointEtablissement.h"
#include "model/tables/TableAmb_InternetAliment.h"
#include "model/tables/TableAmb_InternetListeReponse.h"
#include "model/tables/TableAmb_InternetRelationActualiteDocJointEtablissement.h"
#include "model/tables/TableAmb_InternetRelationEvenementDocJointEtablissement.h"
#include "model/tables/TableAmb_InternetRelationRepasAliment.h"
#include "model/tables/TableAmb_InternetRepas.h"
#include "model/tables/Type_GenrePlat.h"
#include "model/tables/decl/EspaceInternet.h"
#include "model/tables/decl/FichiersExternes.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

class ContenusInternet : public ::testing::Test {
protected:
    ContenusInternet() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}) {}

    TXiInternetAliment& Aliments() { return FBase.Xi<TXiInternetAliment>("InternetAliment"); }
    TXiInternetRepas& Repas() { return FBase.Xi<TXiInternetRepas>("InternetRepas"); }
    TXiInternetRelationRepasAliment& Menus() {
        return FBase.Xi<TXiInternetRelationRepasAliment>("InternetRelationRepasAliment");
    }
    TXiDocJointEtablissement& Documents() { return FBase.Xi<TXiDocJointEtablissement>("DocJointEtablissement"); }
    TXiInternetRelationActualiteDocJointEtablissement& LiensActualites() {
        return FBase.Xi<TXiInternetRelationActualiteDocJointEtablissement>(
            "InternetRelationActualiteDocJointEtablissement");
    }
    TXiInternetRelationEvenementDocJointEtablissement& LiensEvenements() {
        return FBase.Xi<TXiInternetRelationEvenementDocJointEtablissement>(
            "InternetRelationEvenementDocJointEtablissement");
    }
    TXiInternetListeReponse& Reponses() { return FBase.Xi<TXiInternetListeReponse>("InternetListeReponse"); }

    // An article as it stands in its table, its own references aside; ARegler
    // sets what tells it apart from the others.
    template <class T>
    uint32_t Brut(const char* ATable, const std::function<void(T&)>& ARegler = {}) {
        T a;
        a.Ident = ++FIdents;
        if (ARegler)
            ARegler(a);
        const uint32_t n = FBase.Table(ATable)->AjouterArticle(&a);
        EXPECT_NE(n, 0u) << ATable;
        return n;
    }

    uint32_t Aliment(const QString& ANom, TypeGenrePlat APlat = TypeGenrePlat::PlatPrincipal) {
        TypeInternetAliment a;
        Aliments().InitialiserArticle(a);
        a.Nom = ANom;
        a.Plat = APlat;
        return Aliments().Creer(a);
    }
    uint32_t UnRepas(TDateTime ADate) {
        TypeInternetRepas r;
        Repas().InitialiserArticle(r);
        r.Date = ADate;
        return Repas().Creer(r);
    }
    uint32_t Servir(uint32_t ARepas, uint32_t AAliment) {
        TypeInternetRelationRepasAliment m;
        Menus().InitialiserArticle(m);
        m.NumeroInternetRepas = ARepas;
        m.NumeroInternetAliment = AAliment;
        return Menus().Creer(m);
    }
    uint32_t Document(const QString& ALibelle, uint32_t AFichier = 0) {
        TypeDocJointEtablissement d;
        Documents().InitialiserArticle(d);
        d.LienExterne.NatureDocument = AFichier ? DJ_Fichier : DJ_URL;
        d.LienExterne.LibellePublie = ALibelle;
        d.LienExterne.NumeroFichierExterne = AFichier;
        return Documents().Creer(d);
    }
    uint32_t LierActualite(uint32_t ADocument, uint32_t AActualite) {
        TypeInternetRelationActualiteDocJointEtablissement l;
        LiensActualites().InitialiserArticle(l);
        l.NumeroDocJointEtablissement = ADocument;
        l.NumeroInternetActualite = AActualite;
        return LiensActualites().Creer(l);
    }
    uint32_t LierEvenement(uint32_t ADocument, uint32_t AEvenement) {
        TypeInternetRelationEvenementDocJointEtablissement l;
        LiensEvenements().InitialiserArticle(l);
        l.NumeroDocJointEtablissement = ADocument;
        l.NumeroInternetEvenement = AEvenement;
        return LiensEvenements().Creer(l);
    }
    uint32_t Reponse(uint32_t AListe, uint32_t ARang, const QString& ATexte) {
        TypeInternetListeReponse r;
        Reponses().InitialiserArticle(r);
        r.NumeroEnumere = AListe;
        r.RangAffiche = ARang;
        r.Texte = ATexte;
        return Reponses().Creer(r);
    }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 100;
};

TEST(GenrePlat, Libelles) {
    const std::pair<TypeGenrePlat, const char16_t*> cas[] = {
        {TypeGenrePlat::Entree, u"Entrée"},
        {TypeGenrePlat::PlatPrincipal, u"Plat principal"},
        {TypeGenrePlat::Accompagnement, u"Accompagnement"},
        {TypeGenrePlat::Boisson, u"Boisson"},
        {TypeGenrePlat::Dessert, u"Dessert"},
        {TypeGenrePlat::Fromage, u"Fromage"},
    };
    for (const auto& [genre, libelle] : cas)
        EXPECT_EQ(TTypeGenrePlat::Libelle(genre), QString::fromUtf16(libelle)) << int(genre);
    EXPECT_TRUE(TTypeGenrePlat::Libelle(TypeGenrePlat(6)).isEmpty());
}

TEST_F(ContenusInternet, AlimentsEtRepasUniques) {
    const uint32_t frites = Aliment(QStringLiteral("Frites"), TypeGenrePlat::Accompagnement);
    EXPECT_THROW(Aliment(QStringLiteral("Frites"), TypeGenrePlat::Entree), EExceptionCreationImpossible);
    EXPECT_EQ(Aliments().GetNumeroParNom(QStringLiteral("Frites")), frites);
    EXPECT_EQ(Aliments().GetNumeroParNom(QStringLiteral("Pâtes")), 0u);

    const TDateTime midi = 46000.5, soir = 46000.8;
    const uint32_t dejeuner = UnRepas(midi);
    EXPECT_THROW(UnRepas(midi), EExceptionCreationImpossible);
    // Two meals of one day at other times.
    const uint32_t diner = UnRepas(soir);
    EXPECT_EQ(Repas().GetNumeroParDate(midi), dejeuner);
    EXPECT_EQ(Repas().GetNumeroParDate(soir), diner);
    EXPECT_EQ(Repas().GetNumeroParDate(46000), 0u);
}

TEST_F(ContenusInternet, AlimentsDUnRepas) {
    const uint32_t salade = Aliment(QStringLiteral("Salade"), TypeGenrePlat::Entree);
    const uint32_t poisson = Aliment(QStringLiteral("Poisson"));
    const uint32_t pomme = Aliment(QStringLiteral("Pomme"), TypeGenrePlat::Dessert);
    const uint32_t lundi = UnRepas(46000.5);
    const uint32_t mardi = UnRepas(46001.5);
    const uint32_t vide = UnRepas(46002.5);

    const uint32_t a = Servir(lundi, pomme);
    const uint32_t b = Servir(lundi, salade);
    const uint32_t c = Servir(mardi, pomme);
    const uint32_t d = Servir(mardi, poisson);
    EXPECT_THROW(Servir(lundi, salade), EExceptionCreationImpossible);
    EXPECT_THROW(Servir(lundi, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Servir(0, salade), EExceptionReferencementInvalide);

    EXPECT_EQ(Menus().GetNumeroParRepasAliment(mardi, poisson), d);
    EXPECT_EQ(Menus().GetNumeroParRepasAliment(lundi, poisson), 0u);
    TCardinalDynArray n;
    Menus().GetNumerosParNumeroInternetRepas(lundi, n);
    EXPECT_EQ(Vecteur(n), (V{b, a})); // by food number
    Menus().GetNumerosParNumeroInternetRepas(vide, n);
    EXPECT_TRUE(n.empty());
    Menus().GetNumerosParNumeroInternetAliment(pomme, n);
    EXPECT_EQ(Vecteur(n), (V{a, c})); // by meal number

    // A food still served cannot go; once its links are gone it can.
    EXPECT_THROW(Aliments().Supprimer(pomme), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Repas().Supprimer(mardi), EExceptionReferencementArticleSurSuppression);
    Menus().Supprimer(a);
    Menus().Supprimer(c);
    Aliments().Supprimer(pomme);
    EXPECT_EQ(Aliments().GetNumeroParNom(QStringLiteral("Pomme")), 0u);
}

TEST_F(ContenusInternet, DocumentsEtLeursFichiers) {
    const uint32_t fichier = Brut<TypeFichierExterne>("FichierExterne");
    const uint32_t reglement = Document(QStringLiteral("Règlement intérieur"), fichier);
    const uint32_t site = Document(QStringLiteral("Site de la mairie"));
    EXPECT_NE(site, 0u);
    EXPECT_THROW(Document(QStringLiteral("Règlement intérieur")), EExceptionCreationImpossible);
    EXPECT_THROW(Document(QStringLiteral("Menu"), 99), EExceptionReferencementInvalide);
    EXPECT_THROW(FBase.Table("FichierExterne")->Supprimer(fichier), EExceptionReferencementArticleSurSuppression);
    EXPECT_NE(reglement, 0u);

    QString prefixe = QStringLiteral("ancien");
    Documents().PrefixeNomFichier(prefixe);
    EXPECT_TRUE(prefixe.isEmpty());
}

TEST_F(ContenusInternet, LiensDesDocumentsAuxActualitesEtEvenements) {
    const uint32_t doc1 = Document(QStringLiteral("Programme"));
    const uint32_t doc2 = Document(QStringLiteral("Plan d'accès"));
    const uint32_t info1 = Brut<TypeInternetInfosDiverses>("InternetInfosDiverses");
    const uint32_t info2 = Brut<TypeInternetInfosDiverses>(
        "InternetInfosDiverses", [](TypeInternetInfosDiverses& i) { i.Titre = QStringLiteral("B"); });
    const uint32_t evt1 = Brut<TypeInternetEvenement>("InternetEvenement");
    const uint32_t evt2 = Brut<TypeInternetEvenement>("InternetEvenement");

    const uint32_t a = LierActualite(doc1, info2);
    const uint32_t b = LierActualite(doc2, info1);
    const uint32_t c = LierActualite(doc1, info1);
    const uint32_t d = LierActualite(doc1, info2); // a document may be linked twice to an item
    EXPECT_THROW(LierActualite(doc1, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(LierActualite(0, info1), EExceptionReferencementInvalide);

    TCardinalDynArray n;
    LiensActualites().GetNumerosParNumeroDocJointEtablissement(doc1, n);
    EXPECT_EQ(Vecteur(n), (V{c, a, d}));
    LiensActualites().GetNumerosParNumeroInternetActualite(info1, n);
    EXPECT_EQ(Vecteur(n), (V{b, c}));

    const uint32_t e = LierEvenement(doc2, evt2);
    const uint32_t f = LierEvenement(doc2, evt1);
    const uint32_t g = LierEvenement(doc1, evt2);
    EXPECT_THROW(LierEvenement(doc2, 0), EExceptionReferencementInvalide);
    LiensEvenements().GetNumerosParNumeroDocJointEtablissement(doc2, n);
    EXPECT_EQ(Vecteur(n), (V{f, e}));
    LiensEvenements().GetNumerosParNumeroInternetEvenement(evt2, n);
    EXPECT_EQ(Vecteur(n), (V{e, g}));

    // A linked document, news item or event cannot be deleted.
    EXPECT_THROW(Documents().Supprimer(doc2), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Table("InternetInfosDiverses")->Supprimer(info1), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Table("InternetEvenement")->Supprimer(evt1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ContenusInternet, ReponsesDUneListeParTexte) {
    const uint32_t liste = Brut<TypeInternetEnumere>("InternetEnumere");
    const uint32_t autre =
        Brut<TypeInternetEnumere>("InternetEnumere", [](TypeInternetEnumere& e) { e.Nom = QStringLiteral("B"); });
    const uint32_t non = Reponse(liste, 1, QStringLiteral("Non"));
    const uint32_t oui = Reponse(liste, 0, QStringLiteral("Oui"));
    const uint32_t nsp = Reponse(liste, 1, QStringLiteral("Ne sait pas")); // ranks may repeat
    const uint32_t ailleurs = Reponse(autre, 0, QStringLiteral("Oui"));    // texts repeat across lists
    EXPECT_THROW(Reponse(liste, 5, QStringLiteral("Oui")), EExceptionCreationImpossible);
    EXPECT_THROW(Reponse(0, 0, QStringLiteral("Peut-être")), EExceptionReferencementInvalide);

    TCardinalDynArray n;
    Reponses().GetNumerosParNumeroEnumere(liste, n);
    EXPECT_EQ(Vecteur(n), (V{nsp, non, oui})); // by text, not by display rank
    Reponses().GetNumerosParNumeroEnumere(autre, n);
    EXPECT_EQ(Vecteur(n), V{ailleurs});
    EXPECT_THROW(FBase.Table("InternetEnumere")->Supprimer(liste), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
