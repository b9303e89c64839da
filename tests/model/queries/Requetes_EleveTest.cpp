// Who belongs to what and when: both ends of a membership count, a change of
// class, memberships one day apart joined, the GAEV options on class parts and
// groups, the reference date in a list of intervals, the weeks of a group, the
// unbroken run of schooling, and the answers for numbers that designate nothing.

#include "model/queries/Requetes_Eleve.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Partition.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vsm {
namespace {

using G = TypeGenreRessource;

TDateTime J(int AMois, int AJour) {
    return EncodeDate(AMois >= 9 ? 2025 : 2026, AMois, AJour);
}

std::vector<uint32_t> V(const TCardinalDynArray& A) {
    return std::vector<uint32_t>(A.begin(), A.end());
}

class RequetesEleve : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesEleve() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(9, 1), J(6, 30));
        FClasseA = FArticles.Classe(QStringLiteral("6A"));
        FClasseB = FArticles.Classe(QStringLiteral("6B"));
        FE1 = FArticles.Eleve(QStringLiteral("Un"));
        FE2 = FArticles.Eleve(QStringLiteral("Deux"));
        FE3 = FArticles.Eleve(QStringLiteral("Trois"));
    }

    uint32_t Affecter(uint32_t AEleve, G AGenre, uint32_t ARessource, TDateTime ADebut, TDateTime AFin) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroEleve = AEleve;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        return FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
    }
    uint32_t Partie(uint32_t AClasse, const char* ANom, bool AGaev) {
        TypePartition p;
        p.Nom = QString::fromUtf8(ANom);
        p.NumeroClasse = AClasse;
        p.Gaev = AGaev;
        TypePartieDeClasse k;
        FBase.Xi<TXiPartieDeClasse>().InitialiserArticle(k);
        k.Nom = QString::fromUtf8(ANom);
        k.NumeroClasse = AClasse;
        k.NumeroPartition = FBase.Xi<TXiPartition>().Creer(p);
        return FBase.Xi<TXiPartieDeClasse>().Creer(k);
    }
    uint32_t Groupe(const char* ANom, bool AMAJAuto = false) {
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = QString::fromUtf8(ANom);
        g.NomKORVANE = QString::fromUtf8(ANom);
        g.MAJAutoDepuisTEV = AMAJAuto;
        return FBase.Xi<TXiGroupe>().Creer(g);
    }
    void Composante(uint32_t AGroupe, G AGenre, uint32_t AComposante) {
        TypeRelationGroupeComposante c;
        c.NumeroGroupe = AGroupe;
        c.GenreComposante = AGenre;
        c.NumeroComposante = AComposante;
        FBase.Xi<TXiRelationGroupeComposante>().Creer(c);
    }
    TRequetesEleve& R() { return FBase.Requetes<TRequetesEleve>(); }
    TParametresAnnee& Annee() { return FBase.ParametresAnnee(); }

    essai::TArticlesMinimaux FArticles;
    uint32_t FClasseA = 0, FClasseB = 0, FE1 = 0, FE2 = 0, FE3 = 0;
};

TEST_F(RequetesEleve, BothEndsOfAMembershipCount) {
    Affecter(FE1, G::Classe, FClasseA, J(3, 1), J(3, 10));
    struct {
        TDateTime Debut, Fin;
        bool Attendu;
    } const cas[] = {
        {J(3, 10), J(3, 20), true},  // starts on the last day
        {J(2, 20), J(3, 1), true},   // ends on the first day
        {J(3, 11), J(3, 20), false}, // starts the day after
        {J(2, 1), J(2, 28), false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(R().EstEleveDeClasse(FE1, FClasseA, false, c.Debut, c.Fin), c.Attendu);
        EXPECT_EQ(R().NombreElevesDeClasse(FClasseA, c.Debut, c.Fin), c.Attendu ? 1u : 0u);
        EXPECT_EQ(R().EstEleveDeRessource(FE1, G::Classe, GAEV_SansImportance, c.Debut, c.Fin, FClasseA), c.Attendu);
    }
    EXPECT_TRUE(R().EstEleveDeClasseALaDate(FE1, FClasseA, J(3, 10)));
    EXPECT_FALSE(R().EstEleveDeClasseALaDate(FE1, FClasseA, J(3, 11)));
}

TEST_F(RequetesEleve, AChangeOfClassDuringTheYear) {
    Affecter(FE1, G::Classe, FClasseA, J(9, 1), J(3, 10));
    Affecter(FE1, G::Classe, FClasseB, J(3, 11), J(6, 30));

    EXPECT_EQ(R().GetClasseDEleveSurAnnee(FE1), FClasseB);
    EXPECT_EQ(R().GetClasseDEleveALaDate(FE1, J(3, 10)), FClasseA);
    EXPECT_EQ(R().GetPremiereClasseDEleve(FE1, J(9, 1), J(6, 30)), FClasseA);
    EXPECT_FALSE(R().EstEleveDeClasse(FE1, FClasseA, true, J(9, 1), J(6, 30)));
    EXPECT_TRUE(R().EstEleveDeClasse(FE1, FClasseA, false, J(9, 1), J(6, 30)));
    EXPECT_EQ(R().GetDateDebutDerniereClasse(FE1, J(9, 1), J(6, 30)), J(3, 11));
    EXPECT_EQ(R().GetDateFinDerniereClasse(FE1, J(9, 1), J(1, 31)), J(3, 10));

    TCardinalDynArray eleves{99};
    R().GetElevesDeClasseSurAnnee(FClasseA, eleves); // his class over the year is B
    EXPECT_TRUE(eleves.empty());
    R().GetElevesDeClasseSurAnnee(FClasseB, eleves);
    EXPECT_EQ(V(eleves), std::vector<uint32_t>{FE1});
    R().GetElevesDeClasse(FClasseA, false, J(9, 1), J(6, 30), eleves);
    EXPECT_EQ(V(eleves), std::vector<uint32_t>{FE1});

    TCardinalDynArray classes;
    R().GetClassesDEleveDepuisDate(FE1, J(3, 1), classes);
    EXPECT_EQ(V(classes), (std::vector<uint32_t>{FClasseB, FClasseA}));
    R().GetClassesDEleveDepuisDate(FE1, J(3, 11), classes);
    EXPECT_EQ(V(classes), std::vector<uint32_t>{FClasseB});
    R().GetClassesDEleveSurAnnee(FE1, classes);
    EXPECT_EQ(V(classes), (std::vector<uint32_t>{FClasseA, FClasseB}));
}

TEST_F(RequetesEleve, MembershipsOneDayApartAreContinuous) {
    struct {
        TDateTime FinPremiere, DebutSeconde;
        bool Continu;
    } const cas[] = {{J(3, 10), J(3, 11), true}, {J(3, 10), J(3, 12), false}};
    int rang = 0;
    for (const auto& c : cas) {
        const uint32_t classe = FArticles.Classe(QStringLiteral("C%1").arg(++rang));
        Affecter(FE1, G::Classe, classe, J(3, 1), c.FinPremiere);
        Affecter(FE1, G::Classe, classe, c.DebutSeconde, J(3, 20));
        EXPECT_EQ(R().EstEleveDeClasse(FE1, classe, true, J(3, 1), J(3, 20)), c.Continu);
        TCardinalDynArray eleves;
        R().GetElevesDeClasse(classe, true, J(3, 1), J(3, 20), eleves);
        EXPECT_EQ(eleves.size(), c.Continu ? 1u : 0u);
        EXPECT_EQ(R().GetDateEntreeDansClasse(FE1, classe, J(3, 15), J(3, 20)), c.DebutSeconde);
    }
}

TEST_F(RequetesEleve, EqualLatestEndsGiveTheSmallerClass) {
    Affecter(FE1, G::Classe, FClasseB, J(9, 1), J(6, 30));
    Affecter(FE1, G::Classe, FClasseA, J(1, 1), J(6, 30));
    EXPECT_EQ(R().GetClasseDEleveSurAnnee(FE1), std::min(FClasseA, FClasseB));
    const uint32_t candidats[] = {FClasseB, FClasseA};
    EXPECT_EQ(R().ChoisirClasseDEleve(FE1, candidats, J(9, 1), J(6, 30)), std::min(FClasseA, FClasseB));
    const uint32_t autre[] = {999};
    EXPECT_EQ(R().ChoisirClasseDEleve(FE1, autre, J(9, 1), J(6, 30)), 999u);
    EXPECT_EQ(R().ChoisirClasseDEleve(FE1, {}, J(9, 1), J(6, 30)), 0u);
}

TEST_F(RequetesEleve, GaevOptionsOnClassPartsAndGroups) {
    const uint32_t gaev = Partie(FClasseA, "GAEV", true);
    const uint32_t simple = Partie(FClasseA, "Demi", false);
    for (const uint32_t e : {FE1, FE2, FE3})
        Affecter(e, G::Classe, FClasseA, J(9, 1), J(6, 30));
    Affecter(FE1, G::PartieDivision, gaev, J(9, 1), J(6, 30));
    Affecter(FE2, G::PartieDivision, simple, J(9, 1), J(6, 30));
    const uint32_t groupeMixte = Groupe("mixte"); // a GAEV part and a plain one: a GAEV group
    Composante(groupeMixte, G::PartieDivision, gaev);
    Composante(groupeMixte, G::PartieDivision, simple);
    const uint32_t groupeSimple = Groupe("simple");
    Composante(groupeSimple, G::PartieDivision, simple);

    using L = std::vector<uint32_t>;
    struct {
        G Genre;
        uint32_t Ressource;
        TypeOptionElevesGAEV Option;
        L Attendus;
    } const cas[] = {
        {G::PartieDivision, gaev, GAEV_SansImportance, {FE1}},
        {G::PartieDivision, gaev, GAEV_Forcer, {FE1, FE2, FE3}},
        {G::PartieDivision, gaev, GAEV_Enlever, {}},
        {G::PartieDivision, gaev, GAEV_ExistantSeulement, {FE1}},
        {G::PartieDivision, simple, GAEV_ExistantSeulement, {}},
        {G::PartieDivision, simple, GAEV_Forcer, {FE2}},
        {G::Groupe, groupeMixte, GAEV_SansImportance, {FE1, FE2}},
        {G::Groupe, groupeMixte, GAEV_Forcer, {FE1, FE2, FE3}},
        {G::Groupe, groupeMixte, GAEV_Enlever, {}},
        {G::Groupe, groupeSimple, GAEV_ExistantSeulement, {}},
        {G::Groupe, groupeSimple, GAEV_Enlever, {FE2}},
        {G::Classe, FClasseA, GAEV_ExistantSeulement, {FE1, FE2, FE3}},
        {G::Salle, FClasseA, GAEV_SansImportance, {}},
    };
    for (const auto& c : cas) {
        TCardinalDynArray eleves;
        R().GetElevesDeRessource(c.Genre, c.Ressource, J(9, 1), J(6, 30), c.Option, eleves);
        EXPECT_EQ(V(eleves), c.Attendus) << int(c.Genre) << " " << c.Ressource << " option " << int(c.Option);
        // A GAEV group is left out whole by the set, while the test goes
        // through its components one by one.
        if (c.Genre == G::Groupe && (c.Option == GAEV_Enlever || c.Option == GAEV_ExistantSeulement))
            continue;
        for (const uint32_t e : {FE1, FE2, FE3}) {
            const bool attendu = std::find(c.Attendus.begin(), c.Attendus.end(), e) != c.Attendus.end();
            EXPECT_EQ(R().EstEleveDeRessource(e, c.Genre, c.Option, J(9, 1), J(6, 30), c.Ressource), attendu)
                << int(c.Genre) << " " << c.Ressource << " option " << int(c.Option) << " student " << e;
        }
    }

    // The group itself is not tested: the option goes to each component, so
    // that the GAEV part of a group is left out alone.
    TCardinalDynArray eleves;
    R().GetElevesDeGroupe(groupeMixte, GAEV_Enlever, J(9, 1), J(6, 30), eleves);
    EXPECT_EQ(V(eleves), L{FE2});

    // A student's class parts and groups.
    TCardinalDynArray parties;
    R().GetPartiesDeClasseDEleve(FE3, GAEV_Forcer, J(9, 1), J(6, 30), parties);
    EXPECT_EQ(V(parties), L{gaev});
    R().GetPartiesDeClasseDEleve(FE1, GAEV_Enlever, J(9, 1), J(6, 30), parties);
    EXPECT_TRUE(parties.empty());
    TCardinalDynArray groupes;
    R().GetGroupesDEleve(FE2, GAEV_SansImportance, J(9, 1), J(6, 30), groupes);
    EXPECT_EQ(V(groupes), (L{groupeMixte, groupeSimple}));
    R().GetGroupesDEleve(FE2, GAEV_Enlever, J(9, 1), J(6, 30), groupes);
    EXPECT_EQ(V(groupes), L{groupeSimple});
    R().GetGroupesDEleve(FE1, GAEV_ExistantSeulement, J(9, 1), J(6, 30), groupes);
    EXPECT_EQ(V(groupes), L{groupeMixte});
    R().GetGroupesDEleve(FE2, GAEV_ExistantSeulement, J(9, 1), J(6, 30), groupes);
    EXPECT_TRUE(groupes.empty());
}

TEST_F(RequetesEleve, AGroupWithoutComponent) {
    const uint32_t vide = Groupe("vide");
    const uint32_t auto_ = Groupe("auto", true);
    EXPECT_FALSE(R().EstGroupeGaev(vide));
    EXPECT_TRUE(R().EstGroupeGaev(auto_));
    EXPECT_EQ(R().NombreElevesDeGroupeSurAnnee(vide, GAEV_SansImportance), 0u);
    EXPECT_EQ(R().NombreElevesDeGroupeSurAnnee(auto_, GAEV_Forcer), 0u);
    EXPECT_FALSE(R().EstEleveDeGroupeSurAnnee(FE1, vide, GAEV_SansImportance));
    // A plain class component does not make a group GAEV, even following the timetable.
    const uint32_t avecClasse = Groupe("avec classe", true);
    Composante(avecClasse, G::Classe, FClasseA);
    EXPECT_FALSE(R().EstGroupeGaev(avecClasse));
}

TEST_F(RequetesEleve, ClassStudentsInAGroup) {
    const uint32_t demi = Partie(FClasseA, "Demi", false);
    const uint32_t groupe = Groupe("G");
    Composante(groupe, G::PartieDivision, demi);
    Affecter(FE1, G::Classe, FClasseA, J(9, 1), J(6, 30));
    Affecter(FE2, G::Classe, FClasseA, J(9, 1), J(6, 30));
    Affecter(FE1, G::PartieDivision, demi, J(1, 5), J(6, 30));
    // FE3 was in the class part while in class B, not while in A.
    Affecter(FE3, G::Classe, FClasseA, J(9, 1), J(12, 31));
    Affecter(FE3, G::Classe, FClasseB, J(1, 1), J(6, 30));
    Affecter(FE3, G::PartieDivision, demi, J(1, 10), J(6, 30));

    TCardinalDynArray eleves;
    R().GetElevesDeClasseDansGroupeSurAnnee(FClasseA, groupe, eleves);
    EXPECT_EQ(V(eleves), std::vector<uint32_t>{FE1});
    EXPECT_TRUE(R().EstEleveDeClassePendantGroupe(FE1, FClasseA, J(9, 1), J(6, 30), groupe));
    EXPECT_FALSE(R().EstEleveDeClassePendantGroupe(FE3, FClasseA, J(9, 1), J(6, 30), groupe));
    EXPECT_EQ(R().GetDateSortieDeGroupe(FE1, groupe, J(9, 1), J(6, 30)), J(6, 30));

    TCardinalDynArray classes;
    R().GetRessourcesDesElevesDeRessource(G::Classe, G::Groupe, groupe, J(9, 1), J(6, 30), classes);
    EXPECT_EQ(V(classes), (std::vector<uint32_t>{FClasseA, FClasseB}));
}

TEST_F(RequetesEleve, ReferenceDateInAListOfIntervals) {
    TypeIntervalDateTime mars1, mars2;
    mars1.Initialiser(J(3, 20), J(3, 31));
    mars2.Initialiser(J(3, 1), J(3, 10));
    const TIntervalDatetimeDynArray intervalles{mars1, mars2}; // unsorted on purpose
    struct {
        TDateTime Date, Attendue;
    } const cas[] = {
        {J(3, 5) + 0.625, J(3, 5)}, // inside: the day, time dropped
        {J(3, 15), J(3, 20)},       // between two: the next start
        {J(4, 5), J(3, 31)},        // after all: the last end
        {J(2, 1), J(3, 1)},         // before all: the first start
    };
    for (const auto& c : cas)
        EXPECT_EQ(R().DateDeReferenceDansIntervalles(intervalles, c.Date), c.Attendue);

    Affecter(FE1, G::Classe, FClasseA, J(9, 1), J(3, 15));
    Affecter(FE1, G::Classe, FClasseB, J(3, 16), J(6, 30));
    EXPECT_EQ(R().GetClasseDEleveDansIntervalles(FE1, intervalles, J(3, 12)), FClasseB);
    EXPECT_EQ(R().GetClasseDEleveDansIntervalles(FE1, intervalles, J(3, 5)), FClasseA);
    EXPECT_EQ(R().GetClasseDEleveDansIntervalles(FE1, {}, J(3, 5)), 0u);
    TCardinalDynArray groupes{7};
    R().GetGroupesDEleveDansIntervalles(FE1, {}, GAEV_SansImportance, J(3, 5), groupes);
    EXPECT_TRUE(groupes.empty());
}

TEST_F(RequetesEleve, WeeksInAGroupKeepRunsCrossingThePeriod) {
    const uint32_t groupe = Groupe("G");
    Composante(groupe, G::Classe, FClasseA);
    Affecter(FE1, G::Classe, FClasseA, Annee().DateDebutSemaine(10), Annee().DateDebutSemaine(15) - 1);
    const TDateTime debut = Annee().DateDebutSemaine(12);
    const TDateTime fin = Annee().DateDebutSemaine(21) - 1;
    ASSERT_EQ(Annee().DomaineDepuisDates(debut, fin), DomaineIntervalle(12, 20));

    TypeDomaine domaine = DomaineIntervalle(1, 2);
    R().GetDomaineDEleveDansGroupe(FE1, groupe, debut, fin, false, GAEV_SansImportance, domaine);
    EXPECT_EQ(domaine, DomaineIntervalle(10, 14)) << domaine.ToString().toStdString();
    R().GetDomaineDEleveDansGroupe(FE1, groupe, debut, fin, true, GAEV_SansImportance, domaine);
    EXPECT_EQ(domaine, DomaineIntervalle(12, 14)) << domaine.ToString().toStdString();

    R().GetDomaineDEleveDansClasse(FE1, FClasseA, debut, fin, true, domaine);
    EXPECT_EQ(domaine, DomaineIntervalle(12, 14));
    TypeDomaine intact = DomaineIntervalle(3, 4);
    R().GetDomaineDEleveDansRessource(FE1, G::Salle, FClasseA, debut, fin, true, GAEV_SansImportance, intact);
    EXPECT_EQ(intact, DomaineIntervalle(3, 4));
}

TEST_F(RequetesEleve, UnbrokenRunOfSchooling) {
    struct {
        TDateTime FinPremiere, DebutSeconde, DebutAttendu;
    } const cas[] = {{J(1, 31), J(2, 1), J(9, 1)}, {J(1, 20), J(2, 1), J(2, 1)}};
    int rang = 0;
    for (const auto& c : cas) {
        const uint32_t e = FArticles.Eleve(QStringLiteral("Suivi %1").arg(++rang));
        Affecter(e, G::Classe, FClasseA, J(9, 1), c.FinPremiere);
        Affecter(e, G::Classe, FClasseB, c.DebutSeconde, J(6, 30));
        EXPECT_EQ(R().GetDateDebutScolariteContinue(e, J(9, 1), J(6, 30)), c.DebutAttendu);
    }
    // A membership held inside the run (a second class for a while) never
    // moves its start later.
    const uint32_t e = FArticles.Eleve(QStringLiteral("Double"));
    Affecter(e, G::Classe, FClasseA, J(9, 1), J(6, 30));
    Affecter(e, G::Classe, FClasseB, J(10, 1), J(1, 31));
    EXPECT_EQ(R().GetDateDebutScolariteContinue(e, J(9, 1), J(6, 30)), J(9, 1));
    EXPECT_EQ(R().GetDateFinScolariteContinue(e, J(9, 1), J(6, 30)), J(6, 30));
    const uint32_t f = FArticles.Eleve(QStringLiteral("Rupture"));
    Affecter(f, G::Classe, FClasseA, J(9, 1), J(11, 30));
    Affecter(f, G::Classe, FClasseB, J(12, 2), J(6, 30));
    EXPECT_EQ(R().GetDateFinScolariteContinue(f, J(9, 1), J(6, 30)), J(11, 30));
    // Without membership: the day after the period, the day before it.
    EXPECT_EQ(R().GetDateDebutScolariteContinue(FE3, J(9, 1), J(6, 30)), J(6, 30) + 1);
    EXPECT_EQ(R().GetDateFinScolariteContinue(FE3, J(9, 1), J(6, 30)), J(9, 1) - 1);
}

TEST_F(RequetesEleve, StudentsWhoLeftDuringAPeriod) {
    Affecter(FE1, G::Classe, FClasseA, J(9, 1), J(6, 30));
    Affecter(FE2, G::Classe, FClasseA, J(9, 1), J(6, 30));
    auto& eleves = FBase.Xi<TXiEleve>();
    TypeEleve e;
    eleves.LireArticle(FE1, e);
    e.DateSortieEtablissement = J(3, 1);
    eleves.Modifier(FE1, e);
    eleves.LireArticle(FE2, e);
    e.DateSortieEtablissement = J(3, 31);
    eleves.Modifier(FE2, e);
    TCardinalDynArray sortis;
    R().GetElevesSortisDeClasse(FClasseA, J(3, 1), J(3, 31), sortis);
    EXPECT_EQ(V(sortis), std::vector<uint32_t>{FE1});

    const TypeIntervalDateTime periode = R().GetPeriodeDeScolariteDansAnnee(FE1);
    EXPECT_EQ(periode.DateDebut, J(9, 1));
    EXPECT_EQ(periode.DateFin, J(3, 1));
    const TypeIntervalDateTime annee = R().GetPeriodeDeScolariteDansAnnee(0);
    EXPECT_EQ(annee.DateFin, J(6, 30));
}

TEST_F(RequetesEleve, CommonStudentsOfTwoParts) {
    const uint32_t k1 = Partie(FClasseA, "K1", false);
    const uint32_t k2 = Partie(FClasseB, "K2", false);
    Affecter(FE1, G::PartieDivision, k1, J(9, 1), J(12, 31));
    Affecter(FE1, G::PartieDivision, k2, J(1, 1), J(6, 30));
    TCardinalDynArray communs;
    R().GetElevesCommunsAuxParties(k1, k2, communs);
    EXPECT_EQ(V(communs), std::vector<uint32_t>{FE1});
    // Ever in both, but never at the same time.
    EXPECT_FALSE(R().PartiesDeClasseOntElevesCommuns(k1, k2));
    Affecter(FE1, G::PartieDivision, k2, J(12, 1), J(12, 20));
    EXPECT_TRUE(R().PartiesDeClasseOntElevesCommuns(k1, k2));
    EXPECT_FALSE(R().PartieDeClasseSansEleve(k1));
    EXPECT_TRUE(R().PartieDeClasseSansEleve(Partie(FClasseA, "K3", false)));
}

TEST_F(RequetesEleve, NumbersThatDesignateNothing) {
    TCardinalDynArray n{42};
    R().GetElevesDeClasse(0, false, J(9, 1), J(6, 30), n);
    EXPECT_TRUE(n.empty());
    n = TCardinalDynArray{42};
    R().GetGroupesDEleveSurAnnee(12345, GAEV_Forcer, n);
    EXPECT_TRUE(n.empty());
    EXPECT_EQ(R().GetClasseDEleveSurAnnee(0), 0u);
    EXPECT_FALSE(R().EstEleveDeGroupe(0, 0, GAEV_SansImportance, 0, TRequetesEleve::cFinDesTemps));
    EXPECT_FALSE(R().ElevesSontDeRessourceALaDate({}, G::Classe, FClasseA, J(3, 1)));
    EXPECT_EQ(R().GetDateEntreeDansClasse(FE1, FClasseA, J(9, 1), J(6, 30)), TRequetesEleve::cFinDesTemps);
    EXPECT_EQ(R().GetDateSortieDeClasse(FE1, FClasseA, J(9, 1), J(6, 30)), 0);
    EXPECT_EQ(R().GetDateDebutScolarite(0, false), 0);
    EXPECT_EQ(R().GetDateDebutScolarite(FE1, false), J(9, 1));
    EXPECT_EQ(R().GetDateFinScolarite(FE1, false), J(6, 30));
    EXPECT_EQ(R().GetDateFinScolarite(FE1, true), 0);
    TDateTime premiere = 1, derniere = 1;
    EXPECT_FALSE(R().GetBornesDEleveDansRessource(FE1, G::Professeur, 1, 0, 1, false, premiere, derniere));
    EXPECT_EQ(premiere, 0);
    EXPECT_EQ(derniere, 0);
    EXPECT_TRUE(R().EleveSansClasse(FE1));
    EXPECT_EQ(R().GetDateFinPeriodeCommune({}, G::Classe, FClasseA, 0, 1, false), 0);
}

TEST_F(RequetesEleve, EstablishmentOfAStudent) {
    Affecter(FE1, G::Classe, FClasseA, J(9, 1), J(6, 30));
    const uint32_t etablissement = FBase.Xi<TXiClasse>().Contenu(FClasseA)->NumeroEtablissementBase;
    EXPECT_TRUE(R().EstEleveDEtablissement(FE1, etablissement, false, J(3, 1)));
    EXPECT_FALSE(R().EstEleveDEtablissement(FE1, etablissement + 1, true, J(3, 1)));
    // Without a class at the date: the by-default flag (one establishment only).
    EXPECT_TRUE(R().EstEleveDEtablissement(FE2, etablissement, true, J(3, 1)));
    EXPECT_FALSE(R().EstEleveDEtablissement(FE2, etablissement, false, J(3, 1)));
    EXPECT_THROW(R().EstEleveDEtablissement(54321, etablissement, true, J(3, 1)), EExceptionArticleInexistant);
}

TEST_F(RequetesEleve, CommonPeriodOfSeveralStudents) {
    Affecter(FE1, G::Classe, FClasseA, J(9, 1), J(6, 30));
    Affecter(FE2, G::Classe, FClasseA, J(9, 1), J(3, 15) + 0.5);
    const uint32_t deux[] = {FE1, FE2};
    EXPECT_EQ(R().GetDateFinPeriodeCommune(deux, G::Classe, FClasseA, J(9, 1), J(6, 30), true), J(3, 15));
    const uint32_t avecSansClasse[] = {FE1, FE3};
    EXPECT_EQ(R().GetDateFinPeriodeCommune(avecSansClasse, G::Classe, FClasseA, J(9, 1), J(6, 30), true), 0);
}

} // namespace
} // namespace vsm
