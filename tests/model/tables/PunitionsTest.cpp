// Punishments and their natures: defaults, the predefined natures (unique by
// origin, locked), the kind getters for a missing nature, the references the
// store enforces, and the lookups around the predefined exclusion from class
// (day of a date with a time, inclusive bounds, unsigned places, empty table).

#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_NaturePunition.h"
#include "model/tables/TableAmb_ObjetDossier.h"
#include "model/tables/TableAmb_Punition.h"
#include "model/tables/TableAmb_SMSType.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

constexpr TDateTime Lundi = 46000;
constexpr TDateTime Mardi = Lundi + 1;
constexpr TDateTime Mercredi = Lundi + 2;

class Punitions : public ::testing::Test {
protected:
    Punitions() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}), FArticles(FBase) {}

    TXiNaturePunition& Natures() { return FBase.Xi<TXiNaturePunition>("NaturePunition"); }
    TXiPunition& P() { return FBase.Xi<TXiPunition>("Punition"); }

    uint32_t Eleve(const QString& ANom) { return FArticles.Eleve(ANom); }
    uint32_t Nature(const QString& ALibelle, TypeGenrePunition AGenre,
                    TypeOrigineCreationNaturePunition AOrigine = OCNP_Utilisateur) {
        TypeNaturePunition n;
        Natures().InitialiserArticle(n);
        n.Libelle = ALibelle;
        n.GenrePunition = AGenre;
        n.OrigineCreation = AOrigine;
        return Natures().Creer(n);
    }
    // The four natures a new base holds.
    void NaturesPredefinies() {
        FExclusion = Nature(QStringLiteral("Exclusion de cours"), GP_ExclusionCours, OCNP_Pre_ExclusionCours);
        FRetenue = Nature(QStringLiteral("Retenue"), GP_Retenues, OCNP_Pre_Retenue);
        Nature(QStringLiteral("TIG"), GP_TIG, OCNP_Pre_TIG);
        Nature(QStringLiteral("Devoir supplémentaires"), GP_Devoir, OCNP_Pre_DevoirsSupp);
    }
    TypePunition Nouvelle(uint32_t AEleve, uint32_t ANature, TDateTime ADate, uint32_t APlace = 0) {
        TypePunition p;
        P().InitialiserArticle(p);
        p.NumeroEleve = AEleve;
        p.NumeroNaturePunition = ANature;
        p.DateDemande = ADate;
        p.PlaceDemandee = APlace;
        return p;
    }
    uint32_t Punition(uint32_t AEleve, uint32_t ANature, TDateTime ADate, uint32_t APlace = 0) {
        return P().Creer(Nouvelle(AEleve, ANature, ADate, APlace));
    }

    essai::TBaseDeclaree FBase;
    essai::TArticlesMinimaux FArticles;
    uint32_t FExclusion = 0;
    uint32_t FRetenue = 0;
};

// --- Natures

TEST_F(Punitions, NatureEtPunitionNeuves) {
    TypeNaturePunition n;
    n.OrigineCreation = OCNP_Pre_TIG;
    n.GenrePunition = GP_Retenues;
    n.NumeroSMSType = 3;
    Natures().InitialiserArticle(n);
    EXPECT_EQ(n.OrigineCreation, OCNP_Utilisateur);
    EXPECT_EQ(n.GenrePunition, GP_Autre);
    EXPECT_EQ(n.NumeroSMSType, 0u);

    TypePunition p;
    p.NumeroMatiere = 2;
    p.DureePunition = 60;
    p.Circonstance = QStringLiteral("x");
    p.PublicationWeb = true;
    P().InitialiserArticle(p);
    EXPECT_EQ(p.NumeroMatiere, 0u);
    EXPECT_EQ(p.DureePunition, 0u);
    EXPECT_TRUE(p.Circonstance.isEmpty());
    EXPECT_FALSE(p.PublicationWeb);
}

TEST_F(Punitions, NaturesPredefiniesUniquesEtVerrouillees) {
    NaturesPredefinies();
    const uint32_t perso = Nature(QStringLiteral("Lignes"), GP_Devoir);
    Nature(QStringLiteral("Autre chose"), GP_Autre);

    EXPECT_EQ(Natures().GetNumeroExclusionCours(), FExclusion);
    EXPECT_EQ(Natures().GetNumeroParOrigineCreation(OCNP_Pre_Retenue), FRetenue);
    EXPECT_EQ(Natures().GetNumeroParOrigineCreation(OCNP_Utilisateur), 0u);
    // One predefined nature per origin; labels unique.
    EXPECT_THROW(Nature(QStringLiteral("Seconde exclusion"), GP_ExclusionCours, OCNP_Pre_ExclusionCours),
                 EExceptionCreationImpossible);
    EXPECT_THROW(Nature(QStringLiteral("Retenue"), GP_Autre), EExceptionCreationImpossible);

    EXPECT_FALSE(Natures().EstModifiable(FExclusion));
    EXPECT_FALSE(Natures().EstSupprimable(FRetenue));
    EXPECT_TRUE(Natures().EstModifiable(perso));
    EXPECT_TRUE(Natures().EstSupprimable(perso));
    EXPECT_FALSE(Natures().EstModifiable(99));
    EXPECT_FALSE(Natures().EstSupprimable(99));

    EXPECT_EQ(Natures().GetNumeroParLibelle(QStringLiteral("Lignes")), perso);
    EXPECT_EQ(Natures().GetNumeroParLibelle(QStringLiteral("Inconnue")), 0u);
    EXPECT_EQ(Natures().GetNumeroParGenreEtLibelle(GP_Devoir, QStringLiteral("Lignes")), perso);
    EXPECT_EQ(Natures().GetNumeroParGenreEtLibelle(GP_Autre, QStringLiteral("Lignes")), 0u);

    TCardinalDynArray numeros;
    Natures().GetNumerosTriesParLibelle(numeros);
    QStringList libelles;
    for (uint32_t n : numeros) {
        QString l;
        Natures().GetLibelle(n, l);
        libelles << l;
    }
    EXPECT_EQ(libelles.size(), 6);
    EXPECT_EQ(libelles.front(), QStringLiteral("Autre chose"));
    EXPECT_EQ(libelles.back(), QStringLiteral("TIG"));
}

TEST_F(Punitions, SansNaturesPredefinies) {
    const uint32_t eleve = Eleve(QStringLiteral("Martin"));
    const uint32_t p = Punition(eleve, Nature(QStringLiteral("Exclusion"), GP_ExclusionCours), Lundi, 10);
    EXPECT_EQ(Natures().GetNumeroExclusionCours(), 0u);
    EXPECT_FALSE(P().EstExclusionCours(p));
    TypeEnsembleCardinal jour;
    P().GetNumerosExclusionsCoursDuJour(jour, Lundi);
    EXPECT_EQ(jour.Count(), 0);
    TCardinalDynArray numeros;
    P().GetNumerosExclusionsCoursEleveALaDate(eleve, numeros, Lundi);
    EXPECT_TRUE(numeros.empty());
    P().GetNumerosExclusionsCoursSurIntervalle(eleve, 0, 0xFFFFFFFFu, numeros);
    EXPECT_TRUE(numeros.empty());
}

TEST_F(Punitions, ValeursDUneNature) {
    NaturesPredefinies();
    EXPECT_EQ(Natures().GetGenrePunition(FRetenue), GP_Retenues);
    EXPECT_EQ(Natures().LireGenrePunition(FRetenue), GP_Retenues);
    // The two getters differ only for a missing nature.
    EXPECT_EQ(Natures().GetGenrePunition(0), GP_Autre);
    EXPECT_EQ(Natures().LireGenrePunition(0), GP_ExclusionCours);
    EXPECT_TRUE(Natures().EstDeGenre(FExclusion, GP_ExclusionCours));
    EXPECT_FALSE(Natures().EstDeGenre(0, GP_ExclusionCours));
    QString libelle = QStringLiteral("reste");
    Natures().GetLibelle(99, libelle);
    EXPECT_TRUE(libelle.isEmpty());
    EXPECT_EQ(Natures().GetNumeroLettreType(99), 0u);
}

TEST_F(Punitions, NaturesParModeleSMS) {
    auto& sms = FBase.Xi<TXiSMSType>("SMSTypeCP");
    TypeSMSTypeCP s;
    sms.InitialiserArticle(s);
    s.Libelle = QStringLiteral("Retenue");
    const uint32_t modele = sms.Creer(s);
    TypeNaturePunition n;
    Natures().InitialiserArticle(n);
    n.Libelle = QStringLiteral("Retenue du mercredi");
    n.NumeroSMSType = modele;
    const uint32_t nature = Natures().Creer(n);
    Nature(QStringLiteral("Autre"), GP_Autre);
    TCardinalDynArray numeros;
    Natures().GetNumerosParNumeroSMSType(modele, numeros);
    EXPECT_EQ(Vecteur(numeros), std::vector<uint32_t>{nature});
    EXPECT_EQ(Natures().GetNumeroSMSType(nature), modele);
    EXPECT_THROW(sms.Supprimer(modele), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Punitions, OrigineDesLibellesAnciens) {
    const struct {
        const char16_t* libelle;
        TypeOrigineCreationNaturePunition origine;
    } cas[] = {
        {u"Exclusion de cours", OCNP_Pre_ExclusionCours},
        {u"RETENUE", OCNP_Pre_Retenue},
        {u"tig", OCNP_Pre_TIG},
        {u"DEVOIR SUPPLÉMENTAIRES", OCNP_Pre_DevoirsSupp},
        {u"Devoirs supplémentaires", OCNP_Utilisateur},
        {u"", OCNP_Utilisateur},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TXiNaturePunition::OrigineCreationDeLibelle(QString::fromUtf16(c.libelle)), c.origine)
            << QString::fromUtf16(c.libelle).toStdString();
}

// --- Punishments

TEST_F(Punitions, ReferencesRefusees) {
    NaturesPredefinies();
    const uint32_t eleve = Eleve(QStringLiteral("Martin"));
    // A punishment without a student is accepted.
    EXPECT_NE(Punition(0, FRetenue, Lundi), 0u);
    const uint32_t p = Punition(eleve, FRetenue, Lundi);

    const struct {
        const char* nom;
        void (*changer)(TypePunition&);
    } cas[] = {
        {"sans nature", [](TypePunition& a) { a.NumeroNaturePunition = 0; }},
        {"nature inexistante", [](TypePunition& a) { a.NumeroNaturePunition = 99; }},
        {"élève inexistant", [](TypePunition& a) { a.NumeroEleve = 99; }},
        {"matière inexistante", [](TypePunition& a) { a.NumeroMatiere = 99; }},
        {"motif inexistant", [](TypePunition& a) { a.NumeroObjetDossier = 99; }},
        {"personnel inexistant", [](TypePunition& a) { a.NumeroPersonnelDemandeur = 99; }},
        {"professeur inexistant", [](TypePunition& a) { a.NumeroProfesseurDemandeur = 99; }},
        {"modèle de lettre inexistant", [](TypePunition& a) { a.NumeroLettreType = 99; }},
        {"modèle de SMS inexistant", [](TypePunition& a) { a.NumeroSMSType = 99; }},
    };
    for (const auto& c : cas) {
        TypePunition a = Nouvelle(eleve, FRetenue, Mardi);
        c.changer(a);
        EXPECT_THROW(P().Creer(a), EExceptionReferencementInvalide) << c.nom;
    }
    const uint32_t perso = Nature(QStringLiteral("Lignes"), GP_Devoir);
    Punition(eleve, perso, Mardi);
    EXPECT_THROW(Natures().Supprimer(perso), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiEleve>("Eleve").Supprimer(eleve), EExceptionReferencementArticleSurSuppression);
    EXPECT_NE(p, 0u);
}

TEST_F(Punitions, ValeursDUnePunition) {
    NaturesPredefinies();
    auto& objets = FBase.Xi<TXiObjetDossier>("ObjetDossier");
    TypeObjetDossier o;
    objets.InitialiserArticle(o);
    o.Libelle = QStringLiteral("Violence");
    o.DossierObligatoire = true;
    const uint32_t motif = objets.Creer(o);

    TypePunition a = Nouvelle(0, FExclusion, Lundi, 42);
    a.NumeroObjetDossier = motif;
    a.PublicationWeb = true;
    const uint32_t exclusion = P().Creer(a);
    const uint32_t retenue = Punition(0, FRetenue, Lundi);

    EXPECT_TRUE(P().EstExclusionCours(exclusion));
    EXPECT_FALSE(P().EstExclusionCours(retenue));
    EXPECT_FALSE(P().EstExclusionCours(99));
    EXPECT_TRUE(P().EstDossierObligatoire(exclusion));
    EXPECT_FALSE(P().EstDossierObligatoire(retenue));
    EXPECT_FALSE(P().EstDossierObligatoire(99));
    EXPECT_EQ(P().GetGenrePunition(retenue), GP_Retenues);
    EXPECT_EQ(P().GenrePunitionDe(a), GP_ExclusionCours);
    EXPECT_THROW(P().GetGenrePunition(99), EExceptionArticleInexistant);
    EXPECT_EQ(P().GetPlaceDemandee(exclusion), 42u);
    EXPECT_TRUE(P().GetPublicationWeb(exclusion));
    EXPECT_FALSE(P().GetPublicationWeb(99));
    EXPECT_EQ(P().GetNumeroNaturePunition(99), 0u);

    TCardinalDynArray numeros;
    P().GetNumerosParNumeroObjetDossier(motif, numeros);
    EXPECT_EQ(Vecteur(numeros), std::vector<uint32_t>{exclusion});
    EXPECT_THROW(objets.Supprimer(motif), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Punitions, PunitionsDUnEleve) {
    NaturesPredefinies();
    const uint32_t martin = Eleve(QStringLiteral("Martin"));
    const uint32_t durand = Eleve(QStringLiteral("Durand"));
    const uint32_t mercredi = Punition(martin, FRetenue, Mercredi, 30);
    const uint32_t lundi = Punition(martin, FRetenue, Lundi, 10);
    const uint32_t mardi = Punition(martin, FExclusion, Mardi, 20);
    const uint32_t durandMardi = Punition(durand, FRetenue, Mardi, 20);

    TCardinalDynArray numeros;
    P().GetNumerosParNumeroEleve(martin, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{lundi, mardi, mercredi}));
    // Both bounds included.
    P().GetNumerosEleveEntreDates(martin, numeros, Lundi, Mardi);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{lundi, mardi}));
    P().GetNumerosEleveEntreDates(martin, numeros, Mardi, Mercredi);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{mardi, mercredi}));
    P().GetNumerosParNumeroNaturePunition(FRetenue, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{lundi, durandMardi, mercredi}));
}

TEST_F(Punitions, ExclusionsDeCours) {
    NaturesPredefinies();
    const uint32_t martin = Eleve(QStringLiteral("Martin"));
    const uint32_t durand = Eleve(QStringLiteral("Durand"));
    const uint32_t martinMatin = Punition(martin, FExclusion, Lundi + 0.375, 100);
    const uint32_t durandSoir = Punition(durand, FExclusion, Lundi + 0.75, 0xFFFFFFF0u);
    const uint32_t martinMinuit = Punition(martin, FExclusion, Lundi, 90);
    const uint32_t martinMardi = Punition(martin, FExclusion, Mardi, 200);
    Punition(martin, FRetenue, Lundi, 100);

    // A date with a time of day finds the whole day's exclusions, every student.
    TypeEnsembleCardinal jour;
    P().GetNumerosExclusionsCoursDuJour(jour, Lundi + 0.5);
    EXPECT_EQ(Vecteur(jour), (std::vector<uint32_t>{martinMatin, durandSoir, martinMinuit}));
    P().GetNumerosExclusionsCoursDuJour(jour, Mercredi);
    EXPECT_EQ(jour.Count(), 0);

    TCardinalDynArray numeros;
    P().GetNumerosExclusionsCoursEleveALaDate(martin, numeros, Lundi);
    EXPECT_EQ(Vecteur(numeros), std::vector<uint32_t>{martinMinuit});

    // Places compare unsigned, both ends included, in date order.
    P().GetNumerosExclusionsCoursSurIntervalle(martin, 90, 200, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{martinMinuit, martinMatin, martinMardi}));
    P().GetNumerosExclusionsCoursSurIntervalle(martin, 95, 150, numeros);
    EXPECT_EQ(Vecteur(numeros), std::vector<uint32_t>{martinMatin});
    P().GetNumerosExclusionsCoursSurIntervalle(durand, 0x80000000u, 0xFFFFFFFFu, numeros);
    EXPECT_EQ(Vecteur(numeros), std::vector<uint32_t>{durandSoir});
}

TEST_F(Punitions, PunitionsDUnProfesseurSaufExclusions) {
    NaturesPredefinies();
    const uint32_t martin = Eleve(QStringLiteral("Martin"));
    const uint32_t lignes = Nature(QStringLiteral("Lignes"), GP_Devoir);
    const uint32_t retenue = Punition(martin, FRetenue, Lundi);
    Punition(martin, FExclusion, Lundi);
    const uint32_t devoir = Punition(martin, lignes, Lundi);
    Punition(martin, FRetenue, Mardi);

    TCardinalDynArray numeros;
    P().GetNumerosParEleveProfesseurEtDate(martin, 0, Lundi, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{retenue, devoir}));
    P().GetNumerosParEleveProfesseurEtDate(martin, 7, Lundi, numeros);
    EXPECT_TRUE(numeros.empty());
}

TEST_F(Punitions, PeriodeDesDemandes) {
    TypeDatePeriode periode;
    P().GetPeriodeDatesDemande(periode);
    EXPECT_GT(periode.Debut, periode.Fin);
    EXPECT_EQ(periode.Fin, 0);

    NaturesPredefinies();
    Punition(0, FRetenue, Mardi);
    Punition(0, FRetenue, Mercredi);
    Punition(0, FExclusion, Lundi);
    P().GetPeriodeDatesDemande(periode);
    EXPECT_EQ(periode.Debut, Lundi);
    EXPECT_EQ(periode.Fin, Mercredi);
}

} // namespace
} // namespace vsm
