// Board regimes and statuses: meals on the day a student leaves and the day
// after, students without a class, dinner on a free afternoon or a holiday,
// regimes and statuses in use (0 only when someone has none), a status used
// only by the previous year; the export identifiers of guardians and
// students; planning structures; the ministry group of a course and the
// correspondence of groups with ministry groups.

#include "model/queries/Requetes_RegimeEleve.h"
#include "model/queries/Requetes_RelationMatiereMEF.h"
#include "model/queries/Requetes_Sconet.h"
#include "model/queries/Requetes_ServiceGEP.h"
#include "model/queries/Requetes_StatutEleve.h"
#include "model/queries/Requetes_StructuresGEP.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_GroupeGEP.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_JourFerie.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Partition.h"
#include "model/tables/TableAmb_RegimeEleve.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationGroupeDivisionGEP.h"
#include "model/tables/TableAmb_RelationMatiereMEF.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "model/tables/TableAmb_Responsable.h"
#include "model/tables/TableAmb_ServiceGEP.h"
#include "model/tables/TableAmb_StatutEleve.h"
#include "model/tables/TableAmb_StructurePRV.h"
#include "model/tables/decl/StructuresMinistere.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) { return EncodeDate(AAnnee, AMois, AJour); }

std::vector<uint32_t> V(const TCardinalDynArray& A) { return std::vector<uint32_t>(A.begin(), A.end()); }

constexpr TypeRepasEleve Midi = 1u << RepasMidi;
constexpr TypeRepasEleve Soir = 1u << RepasSoir;

// Monday 2 September 2024 to Friday 4 July 2025, Monday to Friday open,
// Wednesday afternoon free.
class RequetesRegimeStatut : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesRegimeStatut() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        TParametresGrille& g = FBase.ParametresGrille();
        g.SetJoursOuvres({true, true, true, true, true, false, false});
        for (int32_t r = 0; r < 7; ++r) {
            g.SetJourLibre(Matin, r, false);
            g.SetJourLibre(ApresMidi, r, r == 2);
        }
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(2024, 9, 2), J(2025, 7, 4), true);
        FClasse = FArticles.Classe(QStringLiteral("6A"));
        FDemiPension = Regime(u"Demi-pension", Midi, false);
        FInternat = Regime(u"Interne", Midi | Soir, true);
        FExterne = Regime(u"Externe", 0, false);
        // The ministry tables point to imported articles these cases do not need.
        for (const char* t : {"Responsable", "ServiceGEP", "RelationCoursServiceGEP", "DivisionGEP", "GroupeGEP",
                              "RelationGroupeDivisionGEP", "MEF", "RelationMatiereMEF", "StructurePRV"})
            FBase.TableDeNom(t)->SuspendreVerificationReferences(true);
    }

    uint32_t Regime(const char16_t* ALibelle, TypeRepasEleve ARepas, bool AInternat) {
        TypeRegimeEleve r;
        FBase.Xi<TXiRegimeEleve>().InitialiserArticle(r);
        r.LibelleLong = QString::fromUtf16(ALibelle);
        r.GenreRegime = ARepas;
        r.Internat = AInternat;
        return FBase.Xi<TXiRegimeEleve>().Creer(r);
    }
    // Every day of the week with the given meals.
    uint32_t Eleve(const char* ANom, uint32_t ARegime, TypeRepasEleve ARepas, uint32_t AClasse) {
        const uint32_t e = FArticles.Eleve(QString::fromUtf8(ANom));
        TypeEleve eleve;
        FBase.Xi<TXiEleve>().LireArticle(e, eleve);
        eleve.ScolariteActive.NumeroRegimeEleve = ARegime;
        for (TypeRepasEleve& jour : eleve.RegimeHebdomadaire)
            jour = ARepas;
        FBase.Xi<TXiEleve>().Modifier(e, eleve);
        if (AClasse != 0) {
            TypeRelationRessourceEleve r;
            r.GenreRessource = TypeGenreRessource::Classe;
            r.NumeroRessource = AClasse;
            r.NumeroEleve = e;
            r.DateDebut = J(2024, 9, 2);
            r.DateFin = J(2025, 7, 4);
            FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
        }
        return e;
    }
    void Modifier(uint32_t AEleve, const std::function<void(TypeEleve&)>& AChangement) {
        TypeEleve eleve;
        FBase.Xi<TXiEleve>().LireArticle(AEleve, eleve);
        AChangement(eleve);
        FBase.Xi<TXiEleve>().Modifier(AEleve, eleve);
    }
    TRequetesRegimeEleve& Regimes() { return FBase.Requetes<TRequetesRegimeEleve>(); }

    essai::TArticlesMinimaux FArticles;
    uint32_t FClasse = 0;
    uint32_t FDemiPension = 0;
    uint32_t FInternat = 0;
    uint32_t FExterne = 0;
};

TEST_F(RequetesRegimeStatut, MealsAtADateFollowLeavingDateClassAndWeeklyRegime) {
    const TDateTime lundi = J(2024, 11, 4);
    const uint32_t parti = Eleve("Parti", FDemiPension, Midi, FClasse);
    const uint32_t partantCeJour = Eleve("Partant", FDemiPension, Midi, FClasse);
    const uint32_t sansClasse = Eleve("SansClasse", FDemiPension, Midi, 0);
    const uint32_t sansRepasCeJour = Eleve("Jamais", FDemiPension, 0, FClasse);
    const uint32_t interne = Eleve("Interne", FInternat, Midi | Soir, FClasse);
    Eleve("Externe", FExterne, Midi, FClasse);
    Modifier(parti, [&](TypeEleve& E) { E.DateSortieEtablissement = lundi - 1; });
    Modifier(partantCeJour, [&](TypeEleve& E) { E.DateSortieEtablissement = lundi; });

    TCardinalDynArray eleves{99};
    Regimes().GetElevesMangeantALaDate(0, RepasMidi, false, lundi, eleves);
    EXPECT_EQ(V(eleves), (std::vector<uint32_t>{partantCeJour, interne}));
    // A time of day on the leaving date changes nothing.
    Regimes().GetElevesMangeantALaDate(0, RepasMidi, false, lundi + 0.5, eleves);
    EXPECT_EQ(V(eleves), (std::vector<uint32_t>{partantCeJour, interne}));
    Regimes().GetElevesMangeantALaDate(0, RepasSoir, false, lundi, eleves);
    EXPECT_EQ(V(eleves), (std::vector<uint32_t>{interne}));
    Regimes().GetElevesMangeantALaDate(FClasse + 1000, RepasMidi, false, lundi, eleves);
    EXPECT_TRUE(eleves.empty());
    (void)sansClasse;
    (void)sansRepasCeJour;

    // Hidden classes are left out on request only.
    TypeClasse c;
    FBase.Xi<TXiClasse>().LireArticle(FClasse, c);
    c.Visible = false;
    FBase.Xi<TXiClasse>().Modifier(FClasse, c);
    Regimes().GetElevesMangeantALaDate(FClasse, RepasSoir, true, lundi, eleves);
    EXPECT_TRUE(eleves.empty());
    Regimes().GetElevesMangeantALaDate(FClasse, RepasSoir, false, lundi, eleves);
    EXPECT_EQ(V(eleves), (std::vector<uint32_t>{interne}));
}

TEST_F(RequetesRegimeStatut, DinnerNeedsAWorkedAfternoon) {
    const uint32_t interne = Eleve("Interne", FInternat, Midi | Soir, FClasse);
    TypeJourFerie ferie;
    ferie.DateDebut = J(2024, 11, 11);
    ferie.DateFin = J(2024, 11, 11);
    ferie.Libelle = QStringLiteral("Armistice");
    FBase.Xi<TXiJourFerie>().Creer(ferie);

    struct Cas {
        TDateTime Date;
        TypeGenreRepasEleve Repas;
        bool Attendu;
    } cas[] = {
        {J(2024, 11, 5), RepasSoir, true},   // Tuesday
        {J(2024, 11, 6), RepasSoir, false},  // Wednesday afternoon free
        {J(2024, 11, 6), RepasMidi, true},
        {J(2024, 11, 11), RepasMidi, false}, // public holiday
        {J(2024, 11, 9), RepasMidi, false},  // Saturday
        {J(2025, 8, 4), RepasMidi, false},   // after the year
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Regimes().MangeALaDate(interne, c.Repas, c.Date), c.Attendu) << c.Date << " " << int(c.Repas);
    EXPECT_FALSE(Regimes().MangeALaDate(0, RepasMidi, J(2024, 11, 5)));

    EXPECT_FALSE(Regimes().MangeEntreLesDates(RepasSoir, interne, J(2024, 11, 6), J(2024, 11, 6) + 0.9));
    EXPECT_TRUE(Regimes().MangeEntreLesDates(RepasSoir, interne, J(2024, 11, 6) + 0.5, J(2024, 11, 7)));
    // An open period is walked over the school year only.
    EXPECT_TRUE(Regimes().MangeEntreLesDates(RepasSoir, interne, 0, 9.223372036854776e18));
    EXPECT_FALSE(Regimes().MangeEntreLesDates(RepasSoir, interne, J(2025, 7, 5), 9.223372036854776e18));
}

TEST_F(RequetesRegimeStatut, RegimesInUse) {
    TCardinalDynArray regimes{7};
    Regimes().GetRegimesUtilises(true, regimes);
    EXPECT_TRUE(regimes.empty());
    EXPECT_FALSE(Regimes().ExisteElevesInternes());

    Eleve("DP", FDemiPension, Midi, FClasse);
    Regimes().GetRegimesUtilises(true, regimes);
    EXPECT_EQ(V(regimes), (std::vector<uint32_t>{FDemiPension}));
    EXPECT_TRUE(Regimes().ExisteElevesRepasMidi());
    EXPECT_FALSE(Regimes().ExisteElevesRepasSoir());
    EXPECT_FALSE(Regimes().ExisteElevesInternes());

    Eleve("Aucun", 0, 0, FClasse);
    Eleve("Interne", FInternat, Midi | Soir, FClasse);
    Regimes().GetRegimesUtilises(true, regimes);
    EXPECT_EQ(V(regimes), (std::vector<uint32_t>{0, FDemiPension, FInternat}));
    EXPECT_EQ(Regimes().NombreRegimesUtilises(false), 2u);
    EXPECT_TRUE(Regimes().ExisteElevesInternes());
    EXPECT_TRUE(Regimes().ExisteElevesRepasSoir());
    EXPECT_FALSE(Regimes().RegimeAEleves(FExterne));
    EXPECT_FALSE(Regimes().RegimeAEleves(0));
}

TEST_F(RequetesRegimeStatut, StatusesInUseAndDeletable) {
    auto statut = [this](const char* ALibelle) {
        TypeStatutEleve s;
        FBase.Xi<TXiStatutEleve>().InitialiserArticle(s);
        s.LibelleLong = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiStatutEleve>().Creer(s);
    };
    const uint32_t scolaire = statut("Scolaire");
    const uint32_t apprenti = statut("Apprenti");
    const uint32_t libre = statut("Libre");
    const uint32_t e1 = Eleve("Un", 0, 0, FClasse);
    const uint32_t e2 = Eleve("Deux", 0, 0, FClasse);
    Modifier(e1, [&](TypeEleve& E) { E.ScolariteActive.NumeroStatutEleve = scolaire; });
    Modifier(e2, [&](TypeEleve& E) {
        E.ScolariteActive.NumeroStatutEleve = scolaire;
        E.ScolaritePrecedente.NumeroStatutEleve = apprenti;
    });
    TRequetesStatutEleve& q = FBase.Requetes<TRequetesStatutEleve>();
    TCardinalDynArray statuts;
    q.GetStatutsUtilises(true, statuts);
    EXPECT_EQ(V(statuts), (std::vector<uint32_t>{scolaire}));
    EXPECT_FALSE(q.ExisteElevesSansStatut());

    // Used by the previous year only: in use, not deletable, not listed.
    EXPECT_TRUE(q.StatutEstUtilise(apprenti));
    EXPECT_FALSE(q.StatutEstSupprimable(apprenti));
    EXPECT_FALSE(q.StatutEstSupprimable(scolaire));
    EXPECT_TRUE(q.StatutEstSupprimable(libre));
    EXPECT_FALSE(q.StatutEstSupprimable(0));
    EXPECT_FALSE(q.StatutEstSupprimable(libre + 100));

    Eleve("Trois", 0, 0, FClasse);
    q.GetStatutsUtilises(true, statuts);
    EXPECT_EQ(V(statuts), (std::vector<uint32_t>{0, scolaire}));
    EXPECT_EQ(q.NombreStatutsUtilises(false), 1u);
}

TEST(RequetesSconetValeurs, FormsOfIdentifiers) {
    using S = TRequetesSconet;
    constexpr uint32_t aucun = S::cIdentifiantAucun;
    struct Cas {
        uint32_t Valeur, Haut, Bascule;
        bool Valide, Absent, EstHaut;
    } cas[] = {
        {0, 100000, 100000, true, false, false},
        {99999, 199999, 199999, true, false, false},
        {100000, 100000, 0, false, false, true},
        {123456, 123456, 23456, false, false, true},
        {aucun, aucun, aucun, false, true, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(S::IdentifiantHaut(c.Valeur), c.Haut) << c.Valeur;
        EXPECT_EQ(S::IdentifiantBascule(c.Valeur), c.Bascule) << c.Valeur;
        EXPECT_EQ(S::EstIdentifiantValide(c.Valeur), c.Valide) << c.Valeur;
        EXPECT_EQ(S::EstIdentifiantAbsent(c.Valeur), c.Absent) << c.Valeur;
        EXPECT_EQ(S::EstIdentifiantHaut(c.Valeur), c.EstHaut) << c.Valeur;
    }
}

TEST_F(RequetesRegimeStatut, IdentifiersOfGuardiansAndStudents) {
    auto responsable = [this](uint32_t AIdPrv) {
        TypeResponsable r;
        FBase.Xi<TXiResponsable>().InitialiserArticle(r);
        r.Nom = QStringLiteral("R%1").arg(AIdPrv);
        r.IdPrv = AIdPrv;
        return FBase.Xi<TXiResponsable>().Creer(r);
    };
    TRequetesSconet& q = FBase.Requetes<TRequetesSconet>();
    const uint32_t haut = responsable(123456);
    bool deja = true;
    EXPECT_EQ(q.GetIdentifiantResponsable(haut, deja), 23456u);
    EXPECT_FALSE(deja);

    // The low form is taken by another guardian: a random free value.
    const uint32_t autre = responsable(23456);
    EXPECT_FALSE(q.IdentifiantResponsableLibre(23456, haut, true));
    // Nor is it free for its holder while another guardian holds its high form.
    EXPECT_FALSE(q.IdentifiantResponsableLibre(23456, autre, true));
    const uint32_t tire = q.GetIdentifiantResponsable(haut, deja);
    EXPECT_LT(tire, 100000u);
    EXPECT_NE(tire, 23456u);
    EXPECT_TRUE(q.IdentifiantResponsableLibre(tire, haut, true));

    // The high form of a low value counts as taken too.
    const uint32_t bas = responsable(TRequetesSconet::cIdentifiantAucun);
    EXPECT_FALSE(q.IdentifiantResponsableLibre(23456, bas, true));
    responsable(100300);
    EXPECT_FALSE(q.IdentifiantResponsableLibre(300, bas, true));
    EXPECT_TRUE(q.IdentifiantResponsableLibre(301, bas, true));
    EXPECT_FALSE(q.IdentifiantResponsableLibre(123457, bas, true));
    EXPECT_TRUE(q.IdentifiantResponsableLibre(123457, bas, false));
    EXPECT_FALSE(q.IdentifiantResponsableLibre(TRequetesSconet::cIdentifiantAucun, bas, false));

    // A guardian without identifier gets his Ident when free.
    const uint32_t ident = FBase.Xi<TXiResponsable>().IdentDeNumero(bas);
    ASSERT_LT(ident, 100000u);
    EXPECT_EQ(q.GetIdentifiantResponsable(bas, deja), ident);
    EXPECT_FALSE(deja);
    EXPECT_EQ(q.GetIdentifiantResponsable(autre, deja), 23456u);
    EXPECT_TRUE(deja);
    EXPECT_EQ(q.GetIdentifiantResponsable(0, deja), TRequetesSconet::cIdentifiantAucun);

    // Students: the same rules over their own identifiers.
    const uint32_t e1 = Eleve("Un", 0, 0, 0);
    const uint32_t e2 = Eleve("Deux", 0, 0, 0);
    Modifier(e1, [](TypeEleve& E) { E.IdPrv = 100042; });
    Modifier(e2, [](TypeEleve& E) { E.IdPrv = 42; });
    EXPECT_FALSE(q.IdentifiantEleveLibre(42, e1, true));
    EXPECT_FALSE(q.IdentifiantEleveLibre(42, e2, true));
    EXPECT_TRUE(q.IdentifiantEleveLibre(43, e2, true));
    const uint32_t v = q.GetIdentifiantEleve(e1, deja);
    EXPECT_FALSE(deja);
    EXPECT_NE(v, 42u);
    EXPECT_TRUE(q.IdentifiantEleveLibre(v, e1, true));
}

TEST_F(RequetesRegimeStatut, PlanningStructureOfASubjectInAProgramme) {
    auto matiere = [this](const char* ALibelle) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        m.Code = m.Libelle.left(3);
        return Matieres().Creer(m);
    };
    const uint32_t matiereMere = matiere("Langues");
    const uint32_t sousMatiere = matiere("Anglais");
    TypeMEF mef;
    FBase.Xi<TXiMEF>().InitialiserArticle(mef);
    mef.Code = QStringLiteral("6E");
    mef.NumeroNiveau = 0;
    const uint32_t numeroMef = FBase.Xi<TXiMEF>().Creer(mef);
    auto& relations = FBase.Xi<TXiRelationMatiereMEF>();
    TypeRelationMatiereMEF mere;
    relations.InitialiserArticle(mere);
    mere.NumeroMEF = numeroMef;
    mere.NumeroMatiere = matiereMere;
    const uint32_t numeroMere = relations.Creer(mere);
    TypeRelationMatiereMEF fille = mere;
    fille.NumeroMatiere = sousMatiere;
    fille.NumeroRelationMere = numeroMere;
    fille.DureeDedoubleeEtablissement = mere.DureeClasseEtablissement;
    const uint32_t numeroFille = relations.Creer(fille);

    TypeStructurePRV s;
    FBase.Xi<TXiStructurePRV>().InitialiserArticle(s);
    s.NumeroMatiere = matiereMere;
    s.NumeroSousMatiere = sousMatiere;
    s.NumeroPonderation = fille.NumeroPonderation;
    s.DureeMEF = fille.DureeDedoubleeEtablissement;
    s.GenreDuree = gdpDedoublee;
    s.Modalite = fille.ModaliteDElection;
    const uint32_t structure = FBase.Xi<TXiStructurePRV>().Creer(s);

    TRequetesRelationMatiereMEF& q = FBase.Requetes<TRequetesRelationMatiereMEF>();
    uint32_t trouvee = 77;
    EXPECT_TRUE(q.ChercherStructurePRV(numeroFille, gdpDedoublee, trouvee));
    EXPECT_EQ(trouvee, structure);
    EXPECT_FALSE(q.ChercherStructurePRV(numeroFille, gdpReduite, trouvee));
    EXPECT_EQ(trouvee, 0u);
    trouvee = 77;
    EXPECT_FALSE(q.ChercherStructurePRV(0, gdpClasse, trouvee));
    EXPECT_EQ(trouvee, 77u);
}

class RequetesStructuresGEP : public RequetesRegimeStatut {
protected:
    uint32_t Division(const char* ANom) {
        TypeDivisionGEP d;
        FBase.Xi<TXiDivisionGEP>().InitialiserArticle(d);
        d.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiDivisionGEP>().Creer(d);
    }
    uint32_t GroupeGEP(const char* ANom) {
        TypeGroupeGEP g;
        FBase.Xi<TXiGroupeGEP>().InitialiserArticle(g);
        g.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiGroupeGEP>().Creer(g);
    }
    void Lien(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivision) {
        TypeRelationGroupeDivisionGEP r;
        FBase.Xi<TXiRelationGroupeDivisionGEP>().InitialiserArticle(r);
        r.GenreRelationRessourceGEP = AGenre;
        r.NumeroGroupe = AGroupe;
        r.NumeroDivision = ADivision;
        FBase.Xi<TXiRelationGroupeDivisionGEP>().Creer(r);
    }
    void DivisionDeClasse(uint32_t AClasse, uint32_t ADivision) {
        TypeClasse c;
        FBase.Xi<TXiClasse>().LireArticle(AClasse, c);
        c.NumeroDivisionGEP = ADivision;
        FBase.Xi<TXiClasse>().Modifier(AClasse, c);
    }
    uint32_t Partie(uint32_t AClasse, const char* ANom) {
        TypePartition p;
        p.Nom = QString::fromUtf8(ANom);
        p.NumeroClasse = AClasse;
        TypePartieDeClasse k;
        FBase.Xi<TXiPartieDeClasse>().InitialiserArticle(k);
        k.Nom = QString::fromUtf8(ANom);
        k.NumeroClasse = AClasse;
        k.NumeroPartition = FBase.Xi<TXiPartition>().Creer(p);
        return FBase.Xi<TXiPartieDeClasse>().Creer(k);
    }
    uint32_t Groupe(const char* ANom, std::initializer_list<TypeGenreRessourceEtNumero> AComposantes) {
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = QString::fromUtf8(ANom);
        g.NomKORVANE = QString::fromUtf8(ANom);
        const uint32_t n = FBase.Xi<TXiGroupe>().Creer(g);
        for (const TypeGenreRessourceEtNumero& c : AComposantes) {
            TypeRelationGroupeComposante r;
            r.NumeroGroupe = n;
            r.GenreComposante = c.Genre;
            r.NumeroComposante = c.Numero;
            FBase.Xi<TXiRelationGroupeComposante>().Creer(r);
        }
        return n;
    }
    TRequetesStructuresGEP& Q() { return FBase.Requetes<TRequetesStructuresGEP>(); }
};

TEST_F(RequetesStructuresGEP, GroupOfClassPartsMatchesTheMinistryGroup) {
    using G = TypeGenreRessource;
    const uint32_t classeB = FArticles.Classe(QStringLiteral("6B"));
    const uint32_t div6A = Division("6A");
    const uint32_t div6B = Division("6B");
    const uint32_t part6A = Division("6A-1");
    const uint32_t part6B = Division("6B-1");
    Lien(tgr_ClassePartie, div6A, part6A);
    Lien(tgr_ClassePartie, div6B, part6B);
    const uint32_t latin = GroupeGEP("LATIN");
    Lien(tgr_GroupeComposante, latin, part6A);
    Lien(tgr_GroupeComposante, latin, part6B);
    DivisionDeClasse(FClasse, div6A);
    DivisionDeClasse(classeB, div6B);
    const uint32_t pA = Partie(FClasse, "A1");
    const uint32_t pB = Partie(classeB, "B1");
    const uint32_t groupe = Groupe("Latin", {{G::PartieDivision, pA}, {G::PartieDivision, pB}});

    TMappingCardinalCardinal parties;
    ASSERT_TRUE(Q().CorrespondanceGroupeGEP(groupe, latin, parties));
    EXPECT_EQ(parties.Count(), 2);
    EXPECT_EQ(parties.GetValue(pA), part6A);
    EXPECT_EQ(parties.GetValue(pB), part6B);

    bool tous = false;
    TCardinalDynArray classes;
    Q().GetClassesDeGroupeGEP(latin, tous, classes);
    EXPECT_TRUE(tous);
    EXPECT_EQ(V(classes), (std::vector<uint32_t>{FClasse, classeB}));

    // One division fewer than classes: no correspondence.
    const uint32_t seul = GroupeGEP("SEUL");
    Lien(tgr_GroupeComposante, seul, part6A);
    EXPECT_FALSE(Q().GroupeCorrespondAGroupeGEP(groupe, seul));
    // A class without ministry division matches nothing, nor is found.
    DivisionDeClasse(classeB, 0);
    EXPECT_FALSE(Q().GroupeCorrespondAGroupeGEP(groupe, latin));
    const uint32_t orphelin = Division("X-1");
    Lien(tgr_GroupeComposante, seul, orphelin);
    Q().GetClassesDeGroupeGEP(seul, tous, classes);
    EXPECT_FALSE(tous);
    EXPECT_EQ(V(classes), (std::vector<uint32_t>{FClasse}));
    // A group without components corresponds to nothing.
    EXPECT_FALSE(Q().GroupeCorrespondAGroupeGEP(Groupe("Vide", {}), GroupeGEP("VIDE")));
}

TEST_F(RequetesStructuresGEP, MinistryGroupNameOfACourse) {
    const uint32_t latin = GroupeGEP("LATIN");
    auto service = [this](TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe, const char* AMatricule) {
        TypeServiceGEP s;
        FBase.Xi<TXiServiceGEP>().InitialiserArticle(s);
        s.GenreGroupe = AGenre;
        s.NumeroGroupe = AGroupe;
        s.Matricule = QString::fromUtf8(AMatricule);
        return FBase.Xi<TXiServiceGEP>().Creer(s);
    };
    auto lier = [this](uint32_t ACours, uint32_t AService) {
        TypeRelationCoursServiceGEP r;
        FBase.Xi<TXiRelationCoursServiceGEP>().InitialiserArticle(r);
        r.NumeroCoursTev = ACours;
        r.NumeroServiceGEP = AService;
        FBase.Xi<TXiRelationCoursServiceGEP>().Creer(r);
    };
    const uint32_t cours = Cours().Creer(NouveauCours());
    lier(cours, service(EstUneDivisionGEP, Division("6A"), "S1"));
    QString texte = QStringLiteral("ancien");
    FBase.Requetes<TRequetesServiceGEP>().NomGroupeGEPDeCours(cours, texte);
    EXPECT_TRUE(texte.isEmpty());
    lier(cours, service(EstUnGroupeGEP, latin, "S2"));
    FBase.Requetes<TRequetesServiceGEP>().NomGroupeGEPDeCours(cours, texte);
    EXPECT_EQ(texte, QStringLiteral("LATIN"));
    FBase.Requetes<TRequetesServiceGEP>().NomGroupeGEPDeCours(0, texte);
    EXPECT_TRUE(texte.isEmpty());
}

} // namespace
} // namespace vsm
