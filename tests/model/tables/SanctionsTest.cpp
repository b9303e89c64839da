// Sanctions and their natures: the locked predefined natures, the kind rules
// of the two date lookups (in force on a day, excluded on a half-day), the
// request-date filters, the defaults and the conversions of older layouts.

#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_NatureSanction.h"
#include "model/tables/TableAmb_ObjetDossier.h"
#include "model/tables/TableAmb_Sanction.h"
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

// Days of March 2026.
TDateTime Le(int32_t AJour) { return EncodeDate(2026, 3, AJour); }

class Sanctions : public ::testing::Test {
protected:
    Sanctions() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}), FArticles(FBase) {
        TypeObjetDossier o;
        Objets().InitialiserArticle(o);
        o.GenreCategorieDossier = CD_Comportement;
        o.Libelle = QStringLiteral("Insulte");
        FMotif = Objets().Creer(o);
        FEleve = Eleve(QStringLiteral("Martin"));
    }

    TXiNatureSanction& Natures() { return FBase.Xi<TXiNatureSanction>("NatureSanction"); }
    TXiSanction& Table() { return FBase.Xi<TXiSanction>("Sanction"); }
    TXiObjetDossier& Objets() { return FBase.Xi<TXiObjetDossier>("ObjetDossier"); }

    uint32_t Eleve(const QString& ANom) { return FArticles.Eleve(ANom); }
    uint32_t Nature(const QString& ALibelle, TypeGenreSanction AGenre,
                    TypeOrigineCreationNatureSanction AOrigine = OCNS_UtilisateurSanction) {
        TypeNatureSanction n;
        Natures().InitialiserArticle(n);
        n.Libelle = ALibelle;
        n.GenreSanction = AGenre;
        n.OrigineCreation = AOrigine;
        return Natures().Creer(n);
    }
    TypeSanction Nouvelle(uint32_t ANature, TDateTime ADebut, TDateTime AFin, uint32_t AEleve = 0) {
        TypeSanction s;
        Table().InitialiserArticle(s);
        s.NumeroNatureSanction = ANature;
        s.NumeroObjetDossier = FMotif;
        s.NumeroEleve = AEleve ? AEleve : FEleve;
        s.DateDebut = ADebut;
        s.DateFin = AFin;
        return s;
    }
    uint32_t Sanction(uint32_t ANature, TDateTime ADebut, TDateTime AFin, uint32_t AEleve = 0) {
        return Table().Creer(Nouvelle(ANature, ADebut, AFin, AEleve));
    }
    // A half-day sanction on ADebut, starting on ADemiJournee.
    uint32_t DemiJournee(uint32_t ANature, TDateTime ADebut, TypeDemiJournee ADemiJournee) {
        TypeSanction s = Nouvelle(ANature, ADebut, ADebut);
        s.NombreDeJours = 0.5f;
        s.DemiJourneeDebut = ADemiJournee;
        return Table().Creer(s);
    }
    std::vector<uint32_t> EnVigueur(TypeGenreSanction AGenre, TDateTime ADate) {
        TCardinalDynArray n;
        Table().GetNumerosEnVigueurALaDate(AGenre, n, ADate);
        return Vecteur(n);
    }

    essai::TBaseDeclaree FBase;
    essai::TArticlesMinimaux FArticles;
    uint32_t FMotif = 0;
    uint32_t FEleve = 0;
};

// --- Natures

TEST_F(Sanctions, NatureNeuveEtVerrouDesPredefinies) {
    TypeNatureSanction n;
    n.OrigineCreation = OCNS_Pre_Blame;
    n.NumeroLettreType = 4;
    Natures().InitialiserArticle(n);
    EXPECT_EQ(n.OrigineCreation, OCNS_UtilisateurSanction);
    EXPECT_EQ(n.NumeroLettreType, 0u);
    EXPECT_EQ(n.NumeroSMSType, 0u);

    const uint32_t mienne = Nature(QStringLiteral("Travail d'intérêt"), GS_Autre_Sanction);
    const uint32_t blame = Nature(QStringLiteral("Blâme"), GS_Blame, OCNS_Pre_Blame);
    EXPECT_TRUE(Natures().EstModifiable(mienne));
    EXPECT_TRUE(Natures().EstSupprimable(mienne));
    EXPECT_FALSE(Natures().EstModifiable(blame));
    EXPECT_FALSE(Natures().EstSupprimable(blame));
    // A missing nature is neither modifiable nor removable.
    EXPECT_FALSE(Natures().EstModifiable(999));
    EXPECT_FALSE(Natures().EstSupprimable(999));
    // One nature per predefined origin; the user's natures are not indexed by origin.
    EXPECT_THROW(Nature(QStringLiteral("Autre blâme"), GS_Blame, OCNS_Pre_Blame), EExceptionCreationImpossible);
    Nature(QStringLiteral("Encore une"), GS_Autre_Sanction);
    // The label is unique across kinds.
    EXPECT_THROW(Nature(QStringLiteral("Blâme"), GS_Avertissement), EExceptionCreationImpossible);
}

TEST_F(Sanctions, ValeursDesNatures) {
    const uint32_t avert = Nature(QStringLiteral("Avertissement"), GS_Avertissement);
    const uint32_t def = Nature(QStringLiteral("Exclusion définitive"), GS_ExclusionDefinitive);
    const uint32_t internat = Nature(QStringLiteral("Exclusion internat"), GS_ExclusionInternat);
    const uint32_t classe = Nature(QStringLiteral("Exclusion de classe"), GS_ExclusionTemporaireClasse);

    EXPECT_EQ(Natures().GetGenreSanction(internat), GS_ExclusionInternat);
    EXPECT_EQ(Natures().GetGenreSanction(999), GS_Autre_Sanction);
    EXPECT_TRUE(Natures().EstDeGenre(def, GS_ExclusionDefinitive));
    EXPECT_FALSE(Natures().EstDeGenre(999, GS_Autre_Sanction));
    EXPECT_TRUE(Natures().EstExclusion(def));
    EXPECT_FALSE(Natures().EstExclusion(avert));
    EXPECT_FALSE(Natures().EstExclusion(999));
    QString libelle = QStringLiteral("x");
    Natures().GetLibelle(999, libelle);
    EXPECT_TRUE(libelle.isEmpty());

    TCardinalDynArray n;
    Natures().GetNumerosNaturesExclusion(true, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{def, internat, classe}));
    Natures().GetNumerosNaturesExclusion(false, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{internat, classe}));
    Natures().GetNumerosTriesParLibelle(n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{avert, classe, def, internat}));

    EXPECT_EQ(Natures().GetNumeroParGenreEtLibelle(GS_ExclusionInternat, QStringLiteral("Exclusion internat")),
              internat);
    EXPECT_EQ(Natures().GetNumeroParGenreEtLibelle(GS_ExclusionDP, QStringLiteral("Exclusion internat")), 0u);
}

TEST_F(Sanctions, OrigineDUnLibelleAncien) {
    const struct {
        const char16_t* Libelle;
        TypeOrigineCreationNatureSanction Origine;
    } cas[] = {
        {u"Avertissement", OCNS_Pre_Avertissement},
        {u"blâme", OCNS_Pre_Blame},
        {u"EXCLUSION TEMPORAIRE", OCNS_Pre_ExclusionTemporaireEtablissement},
        {u"Exclusion définitive", OCNS_Pre_ExclusionDefinitive},
        {u"exclusion internat", OCNS_Pre_ExclusionInternat},
        {u"Exclusion DP", OCNS_Pre_ExclusionDP},
        {u"Exclusion temporaire de la classe", OCNS_UtilisateurSanction},
        {u"Responsabilisation", OCNS_UtilisateurSanction},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TXiNatureSanction::OrigineCreationDeLibelle(QString::fromUtf16(c.Libelle)), c.Origine)
            << QString::fromUtf16(c.Libelle).toStdString();
}

// --- Sanctions: store rules and defaults

TEST_F(Sanctions, SanctionNeuveEtReferences) {
    TypeSanction s;
    s.PublicationWeb = true;
    s.Sursis = GSU_SursisTotal;
    s.NumeroPersonnel = 3;
    Table().InitialiserArticle(s);
    EXPECT_EQ(s.DateDemande, Date());
    EXPECT_FALSE(s.PublicationWeb);
    EXPECT_EQ(s.Sursis, GSU_SansSursis);
    EXPECT_EQ(s.NumeroPersonnel, 0u);

    const uint32_t blame = Nature(QStringLiteral("Blâme"), GS_Blame);
    // Nature and motive are required; the host structure must exist.
    EXPECT_THROW(Sanction(0, 0, 0), EExceptionReferencementInvalide);
    TypeSanction sansMotif = Nouvelle(blame, 0, 0);
    sansMotif.NumeroObjetDossier = 0;
    EXPECT_THROW(Table().Creer(sansMotif), EExceptionReferencementInvalide);
    TypeSanction structureAbsente = Nouvelle(blame, 0, 0);
    structureAbsente.NumeroStructureAccueil = 42;
    EXPECT_THROW(Table().Creer(structureAbsente), EExceptionReferencementInvalide);

    auto& structures = FBase.Xi<TXiStructureAccueil>("StructureAccueil");
    TypeStructureAccueil st;
    structures.InitialiserArticle(st);
    st.Nom = QStringLiteral("Foyer rural");
    const uint32_t foyer = structures.Creer(st);
    EXPECT_THROW(structures.Creer(st), EExceptionCreationImpossible);
    TypeSanction s2 = Nouvelle(blame, 0, 0);
    s2.NumeroStructureAccueil = foyer;
    const uint32_t n = Table().Creer(s2);
    // Named by a sanction: neither the nature nor the structure can go.
    EXPECT_THROW(Natures().Supprimer(blame), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(structures.Supprimer(foyer), EExceptionReferencementArticleSurSuppression);
    TCardinalDynArray numeros;
    Table().GetNumerosParNumeroStructureAccueil(foyer, numeros);
    EXPECT_EQ(Vecteur(numeros), std::vector<uint32_t>{n});
}

TEST_F(Sanctions, ValeursDUneSanctionAbsente) {
    const uint32_t classe = Nature(QStringLiteral("Exclusion de classe"), GS_ExclusionTemporaireClasse);
    const uint32_t def = Nature(QStringLiteral("Exclusion définitive"), GS_ExclusionDefinitive);
    const uint32_t a = Sanction(classe, 0, 0);
    const uint32_t b = Sanction(def, 0, 0);
    EXPECT_EQ(Table().GetGenreSanction(a), GS_ExclusionTemporaireClasse);
    EXPECT_EQ(Table().GetGenreSanction(999), GS_Autre_Sanction);
    EXPECT_EQ(Table().GetNumeroNatureSanction(999), 0u);
    EXPECT_FALSE(Table().GetPublicationWeb(999));
    EXPECT_TRUE(Table().EstExclusionTemporaire(a));
    EXPECT_FALSE(Table().EstExclusionTemporaire(b));
    EXPECT_FALSE(Table().EstExclusionTemporaire(999));
    EXPECT_TRUE(Table().EstExclusion(b, true));
    EXPECT_FALSE(Table().EstExclusion(b, false));
    EXPECT_TRUE(Table().EstExclusion(a, false));
    EXPECT_FALSE(Table().EstExclusion(999, true));
}

// --- In force on a day

TEST_F(Sanctions, EnVigueurSelonLeGenre) {
    const uint32_t etab = Nature(QStringLiteral("Exclusion temporaire"), GS_ExclusionTemporaireEtablissement);
    const uint32_t internat = Nature(QStringLiteral("Exclusion internat"), GS_ExclusionInternat);
    const uint32_t def = Nature(QStringLiteral("Exclusion définitive"), GS_ExclusionDefinitive);
    const uint32_t avert = Nature(QStringLiteral("Avertissement"), GS_Avertissement);

    const uint32_t du3au5 = Sanction(etab, Le(3) + 0.4, Le(5) + 0.7);
    const uint32_t sansDebut = Sanction(etab, 0, Le(5));
    const uint32_t internatSansDebut = Sanction(internat, 0, Le(5));
    const uint32_t internat4 = Sanction(internat, Le(4), Le(4));
    const uint32_t definitive = Sanction(def, Le(3), 0);
    Sanction(avert, Le(3), Le(5));

    const struct {
        TypeGenreSanction Genre;
        TDateTime Date;
        std::vector<uint32_t> Attendu;
    } cas[] = {
        {GS_ExclusionTemporaireEtablissement, Le(2), {sansDebut}},
        {GS_ExclusionTemporaireEtablissement, Le(3) + 0.9, {sansDebut, du3au5}},
        {GS_ExclusionTemporaireEtablissement, Le(5), {sansDebut, du3au5}},
        {GS_ExclusionTemporaireEtablissement, Le(6), {}},
        {GS_ExclusionInternat, Le(1), {}},
        {GS_ExclusionInternat, Le(4), {internat4}},
        {GS_ExclusionDefinitive, Le(3), {definitive}},
        {GS_ExclusionDefinitive, Le(4), {}},
        {GS_Avertissement, Le(4), {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(EnVigueur(c.Genre, c.Date), c.Attendu) << int(c.Genre) << " " << double(c.Date);
    (void)internatSansDebut;
}

// --- A student excluded on a half-day

TEST_F(Sanctions, ExclusionDUnEleveALaDate) {
    const uint32_t etab = Nature(QStringLiteral("Exclusion temporaire"), GS_ExclusionTemporaireEtablissement);
    const uint32_t internat = Nature(QStringLiteral("Exclusion internat"), GS_ExclusionInternat);
    const uint32_t def = Nature(QStringLiteral("Exclusion définitive"), GS_ExclusionDefinitive);
    const uint32_t avert = Nature(QStringLiteral("Avertissement"), GS_Avertissement);
    const uint32_t autre = Eleve(QStringLiteral("Durand"));

    const uint32_t apresMidi = DemiJournee(etab, Le(10), ApresMidi);
    const uint32_t internatMatin = DemiJournee(internat, Le(12), Matin);
    const uint32_t internatSansDebut = Sanction(internat, 0, Le(20));
    const uint32_t du3au5 = Sanction(etab, Le(3), Le(5));
    const uint32_t definitive = Sanction(def, Le(15), 0);
    Sanction(avert, Le(3), Le(5));
    Sanction(etab, Le(7), Le(7), autre);

    constexpr TypeSetDemiJournee M = DemiJourneesMatin, AM = DemiJourneesApresMidi, J = DemiJourneesJourEntier;
    const struct {
        TypeGenreSanction Genre;
        TDateTime Date;
        TypeSetDemiJournee DemiJournees;
        uint32_t Attendu;
    } cas[] = {
        {GS_ExclusionTemporaireEtablissement, Le(10), AM, apresMidi},
        {GS_ExclusionTemporaireEtablissement, Le(10), M, 0},
        {GS_ExclusionTemporaireEtablissement, Le(10), J, apresMidi},
        {GS_ExclusionTemporaireEtablissement, Le(3), M, du3au5},
        {GS_ExclusionTemporaireEtablissement, Le(6), J, 0},
        // Another student's exclusion is not this one's.
        {GS_ExclusionTemporaireEtablissement, Le(7), J, 0},
        // A time of day on the last day is still that day.
        {GS_ExclusionTemporaireEtablissement, Le(5) + 0.5, J, du3au5},
        {GS_ExclusionInternat, Le(12), M, internatMatin},
        {GS_ExclusionInternat, Le(12), AM, 0},
        {GS_ExclusionInternat, Le(12), J, internatMatin},
        // Without a first day, an exclusion from boarding covers nothing.
        {GS_ExclusionInternat, Le(18), J, 0},
        {GS_ExclusionDefinitive, Le(14), J, 0},
        {GS_ExclusionDefinitive, Le(15), M, definitive},
        {GS_ExclusionDefinitive, EncodeDate(2027, 1, 4), AM, definitive},
        {GS_Avertissement, Le(4), J, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Table().GetExclusionEleveALaDate(FEleve, c.Genre, c.Date, c.DemiJournees), c.Attendu)
            << int(c.Genre) << " " << double(c.Date) << " " << int(c.DemiJournees);
    (void)internatSansDebut;
}

// --- Request dates

TEST_F(Sanctions, DatesDeDemande) {
    const uint32_t blame = Nature(QStringLiteral("Blâme"), GS_Blame);
    const uint32_t avert = Nature(QStringLiteral("Avertissement"), GS_Avertissement);
    const auto demandee = [&](uint32_t ANature, TDateTime ADemande, uint32_t AEleve = 0) {
        TypeSanction s = Nouvelle(ANature, 0, 0, AEleve);
        s.DateDemande = ADemande;
        return Table().Creer(s);
    };
    TypeDatePeriode p;
    Table().GetPeriodeDatesDemande(p);
    EXPECT_EQ(p.Fin, 0);
    EXPECT_GT(p.Debut, 1e18);

    const uint32_t b2 = demandee(blame, Le(2));
    const uint32_t a9 = demandee(avert, Le(9));
    const uint32_t b20 = demandee(blame, Le(20));
    demandee(blame, Le(1), Eleve(QStringLiteral("Durand")));

    TCardinalDynArray n;
    Table().GetNumerosEleveEntreDates(FEleve, n, Le(2), Le(9));
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{b2, a9}));
    Table().GetNumerosEleveEntreDatesDeGenres(FEleve, EnsembleGenreSanction(GS_Blame), Le(1), Le(31), n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{b2, b20}));
    Table().GetNumerosEleveEntreDatesDeGenres(FEleve, 0, Le(1), Le(31), n);
    EXPECT_TRUE(Vecteur(n).empty());

    Table().GetPeriodeDatesDemande(p);
    EXPECT_EQ(p.Debut, Le(1));
    EXPECT_EQ(p.Fin, Le(20));
}

TEST(SanctionsDureesAnciennes, NombreDeJoursDepuisDuree) {
    const struct {
        int32_t Unite;
        float Valeur, Attendu;
    } cas[] = {{0, 3, 3}, {1, 2.5f, 17.5f}, {2, 0.5f, 15}, {3, 4, 0}, {-1, 4, 0}};
    for (const auto& c : cas)
        EXPECT_EQ(TXiSanction::NombreDeJoursDepuisDuree(c.Unite, c.Valeur), c.Attendu) << c.Unite;
}

} // namespace
} // namespace vsm
