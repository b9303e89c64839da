// Companies, head offices, internship subjects and offers: the extraction of
// companies, name lookups over names companies may share, the coordinates
// fallback and the references an offer must hold.

#include "model/tables/TableAmb_CompagnieAssurance.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Entreprise.h"
#include "model/tables/TableAmb_OffreDeStage.h"
#include "model/tables/TableAmb_SiegeSocial.h"
#include "model/tables/TableAmb_SujetDeStage.h"
#include "model/tables/TableAmb_TypeDeStage.h"
#include "model/tables/decl/Lieux.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class Entreprises : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    TXiEntreprise& Societes() { return FBase.Xi<TXiEntreprise>(); }
    TXiSujetDeStage& Sujets() { return FBase.Xi<TXiSujetDeStage>(); }
    TXiOffreDeStage& Offres() { return FBase.Xi<TXiOffreDeStage>(); }
    TXiSiegeSocial& Sieges() { return FBase.Xi<TXiSiegeSocial>(); }

    uint32_t Entreprise(const QString& ARaisonSociale, uint32_t ADomaine = 0, uint32_t ASiege = 0) {
        TypeEntreprise e;
        Societes().InitialiserArticle(e);
        e.RaisonSociale = ARaisonSociale;
        e.NumeroDomaineProfessionnel = ADomaine;
        e.NumeroSiegeSocial = ASiege;
        return Societes().Creer(e);
    }
    uint32_t Sujet(const QString& ALibelle) {
        TypeSujetDeStage s;
        s.Libelle = ALibelle;
        return Sujets().Creer(s);
    }
    uint32_t TypeDeStage(const QString& ALibelle) {
        TypeTypeDeStage t;
        t.Libelle = ALibelle;
        return FBase.Xi<TXiTypeDeStage>().Creer(t);
    }
    uint32_t Domaine(const QString& ALibelle) {
        TypeDomaineProfessionnel d;
        d.Libelle = ALibelle;
        return FBase.Xi<TXiDomaineProfessionnel>().Creer(d);
    }
    uint32_t Offre(uint32_t AEntreprise, uint32_t AType, uint32_t ASujet) {
        TypeOffreDeStage o;
        Offres().InitialiserArticle(o);
        o.NumeroEntreprise = AEntreprise;
        o.NumeroTypeDeStage = AType;
        o.NumeroSujetDeStage = ASujet;
        o.Nombre = 2;
        return Offres().Creer(o);
    }
    uint32_t Adresse(const QString& AVille) {
        TypeVille v;
        v.Libelle = AVille;
        TypeCoordonnees c;
        FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
        c.NumeroVille = FBase.Xi<TXiVille>().Creer(v);
        c.Adresse1 = QStringLiteral("3 rue des Forges");
        c.CourrierPapierAutorise = false;
        return FBase.Xi<TXiCoordonnees>().Creer(c);
    }
};

TEST_F(Entreprises, ExtractionDesEntreprises) {
    const uint32_t a = Entreprise(QStringLiteral("Atelier Brun"));
    const uint32_t b = Entreprise(QStringLiteral("Boulangerie Colin"));
    EXPECT_TRUE(Societes().EstExtraite(a));
    EXPECT_EQ(Societes().NombreExtraites(), 2u);

    Societes().ModifierExtraction(b, false);
    Societes().ModifierExtraction(999, false); // absent: nothing
    EXPECT_EQ(Societes().NombreExtraites(), 1u);
    TCardinalDynArray numeros;
    Societes().ListerParRaisonSociale(true, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a}));
    Societes().ListerParRaisonSociale(false, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a, b}));

    Societes().ExtraireToutes();
    Societes().ListerParRaisonSociale(true, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a, b}));
    EXPECT_FALSE(Societes().EstExtraite(999));
}

TEST_F(Entreprises, RecherchesParRaisonSociale) {
    const uint32_t garage1 = Entreprise(QStringLiteral("Garage Hélène"));
    const uint32_t abattoir = Entreprise(QStringLiteral("Abattoir"));
    const uint32_t garage2 = Entreprise(QStringLiteral("garage hélène"));
    const uint32_t garages = Entreprise(QStringLiteral("Garage Hélène et fils"));
    struct Cas {
        const char16_t* nom;
        bool approche;
        uint32_t premier;
        std::vector<uint32_t> tous;
    };
    const Cas cas[] = {
        {u"GARAGE HÉLÈNE", false, garage1, {garage1, garage2}},
        {u"Garage Helene", false, 0, {}},            // the index keeps accents
        {u"garage HELENE", true, garage1, {garage1, garage2}},
        {u"Garage", true, 0, {}},                    // the entry reached is another name
        {u"Abattoir", true, abattoir, {abattoir}},
        {u"Zinguerie", true, 0, {}},
        {u"Garage Hélène et fils", false, garages, {garages}},
    };
    for (const Cas& c : cas) {
        const QString nom = QString::fromUtf16(c.nom);
        EXPECT_EQ(Societes().ChercherParRaisonSociale(nom, c.approche), c.premier) << nom.toStdString();
        TCardinalDynArray numeros;
        Societes().GetNumerosParRaisonSociale(nom, c.approche, numeros);
        EXPECT_EQ(Vecteur(numeros), c.tous) << nom.toStdString();
    }
}

TEST_F(Entreprises, CoordonneesEtVille) {
    const uint32_t sans = Entreprise(QStringLiteral("Sans adresse"));
    TypeEntreprise e;
    Societes().LireArticle(sans, e);
    e.NumeroCoordonnees = Adresse(QStringLiteral("Mâcon"));
    const uint32_t avec = Societes().Creer(e);

    TypeCoordonnees c;
    for (uint32_t n : {sans, 999u}) {
        Societes().LireCoordonnees(n, c);
        EXPECT_TRUE(c.CourrierPapierAutorise) << n;
        EXPECT_TRUE(c.Adresse1.isEmpty()) << n;
        EXPECT_TRUE(Societes().GetLibelleVille(n).isEmpty()) << n;
    }
    Societes().LireCoordonnees(avec, c);
    EXPECT_FALSE(c.CourrierPapierAutorise);
    EXPECT_EQ(c.Adresse1, QStringLiteral("3 rue des Forges"));
    EXPECT_EQ(Societes().GetLibelleVille(avec), QStringLiteral("Mâcon"));

    TypeSiegeSocial s;
    s.Nom = QStringLiteral("Groupe Brun");
    const uint32_t siegeSans = Sieges().Creer(s);
    s.NumeroCoordonnees = e.NumeroCoordonnees;
    const uint32_t siegeAvec = Sieges().Creer(s);
    Sieges().LireCoordonnees(siegeSans, c);
    EXPECT_TRUE(c.CourrierPapierAutorise);
    Sieges().LireCoordonnees(siegeAvec, c);
    EXPECT_EQ(c.Adresse1, QStringLiteral("3 rue des Forges"));
    s.NumeroCompagnieAssurance = 999;
    EXPECT_THROW(Sieges().Creer(s), EExceptionReferencementInvalide);
}

TEST_F(Entreprises, EntreprisesParChamp) {
    const uint32_t bois = Domaine(QStringLiteral("Bois"));
    const uint32_t metal = Domaine(QStringLiteral("Métal"));
    TypeSiegeSocial s;
    s.Nom = QStringLiteral("Siège");
    const uint32_t siege = Sieges().Creer(s);
    const uint32_t menuiserie = Entreprise(QStringLiteral("Menuiserie"), bois, siege);
    const uint32_t charpente = Entreprise(QStringLiteral("Charpente"), bois);
    const uint32_t forge = Entreprise(QStringLiteral("Forge"), metal, siege);

    EXPECT_EQ(Vecteur(Societes().GetNumerosParDomaineProfessionnel(bois)), (std::vector<uint32_t>{menuiserie, charpente}));
    EXPECT_EQ(Vecteur(Societes().GetNumerosParSiegeSocial(siege)), (std::vector<uint32_t>{menuiserie, forge}));
    EXPECT_EQ(Vecteur(Societes().GetNumerosParCompagnieAssurance(0)).size(), 3u);
    TCardinalDynArray numeros;
    Societes().ListerDeDomaineProfessionnel(bois, numeros); // by name
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{charpente, menuiserie}));
    EXPECT_EQ(Societes().GetRaisonSociale(forge), QStringLiteral("Forge"));
    EXPECT_TRUE(Societes().GetRaisonSociale(999).isEmpty());

    // A referenced professional field or head office stays.
    EXPECT_THROW(FBase.Xi<TXiDomaineProfessionnel>().Supprimer(metal), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Sieges().Supprimer(siege), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Entreprises, SujetsDeStage) {
    const uint32_t soudure = Sujet(QStringLiteral("Soudure"));
    const uint32_t accueil = Sujet(QStringLiteral("Accueil clientèle"));
    EXPECT_THROW(Sujet(QStringLiteral("SOUDURE")), EExceptionCreationImpossible);
    EXPECT_EQ(Sujets().ChercherParLibelle(QStringLiteral("soudure"), false), soudure);
    EXPECT_EQ(Sujets().ChercherParLibelle(QStringLiteral(" accueil CLIENTELE "), true), accueil);
    EXPECT_EQ(Sujets().ChercherParLibelle(QStringLiteral("accueil clientele"), false), 0u);
    TCardinalDynArray numeros;
    Sujets().ListerParLibelle(numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{accueil, soudure}));
    EXPECT_TRUE(Sujets().GetLibelle(999).isEmpty());
}

TEST_F(Entreprises, OffresDeStage) {
    const uint32_t brun = Entreprise(QStringLiteral("Brun"));
    const uint32_t colin = Entreprise(QStringLiteral("Colin"));
    const uint32_t atelier = TypeDeStage(QStringLiteral("Atelier"));
    const uint32_t bureau = TypeDeStage(QStringLiteral("Bureau"));
    const uint32_t soudure = Sujet(QStringLiteral("Soudure"));
    const uint32_t vente = Sujet(QStringLiteral("Vente"));
    const uint32_t o1 = Offre(brun, bureau, soudure);
    const uint32_t o2 = Offre(colin, atelier, vente);
    const uint32_t o3 = Offre(brun, atelier, soudure);
    EXPECT_EQ(Vecteur(Offres().GetNumerosOffresDEntreprise(brun)), (std::vector<uint32_t>{o3, o1}));
    EXPECT_EQ(Vecteur(Offres().GetNumerosOffresDeType(atelier)), (std::vector<uint32_t>{o3, o2}));
    EXPECT_EQ(Vecteur(Offres().GetNumerosOffresDeSujet(soudure)), (std::vector<uint32_t>{o1, o3}));

    struct Cas {
        const char* quoi;
        uint32_t entreprise, type, sujet;
    };
    const Cas refusees[] = {
        {"sans sujet", brun, atelier, 0},   {"sans entreprise", 0, atelier, soudure},
        {"sans type", brun, 0, soudure},    {"sujet inconnu", brun, atelier, 999},
        {"entreprise inconnue", 999, atelier, soudure},
    };
    for (const Cas& c : refusees)
        EXPECT_THROW(Offre(c.entreprise, c.type, c.sujet), EExceptionReferencementInvalide) << c.quoi;

    EXPECT_THROW(Societes().Supprimer(colin), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Sujets().Supprimer(vente), EExceptionReferencementArticleSurSuppression);
    Offres().Supprimer(o2);
    Societes().Supprimer(colin);
    EXPECT_FALSE(Societes().ExisteArticle(colin));
}

} // namespace
} // namespace vsm
