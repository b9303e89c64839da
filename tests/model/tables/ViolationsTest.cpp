// The violated timetable constraints and the courses involved in them: the
// identity that makes a violation unique (all seven fields, padding never
// looked at), the resource by kind with its forbidden placeholders, the
// quantity travelling as its 21 raw bytes whichever alternative holds it, the
// contribution that does not travel, and the lookups of both tables.

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_ContrainteMatiereClasse.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationViolationCours.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_Violation.h"

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/Formatter.h"
#include "core/meta/InfosGlobales.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using G = TypeGenreRessource;
using D = TypeDiagnosticEDT;

// --- Identity

TypeIdentiteViolation Identite(G AGenre, uint32_t ARessource, D ADiagnostic, TypePlageViolation APlage = pvJournee,
                               uint32_t AContrainte = 0) {
    TypeIdentiteViolation i;
    i.FGenreRessource = AGenre;
    i.FNumeroRessource = ARessource;
    i.FPremierJour = 1;
    i.FDernierJour = 3;
    i.FPlage = APlage;
    i.FDiagnostic = ADiagnostic;
    i.FNumeroContrainteMatiere = AContrainte;
    return i;
}

TEST(IdentiteViolation, ComparateurSurLesSeptChamps) {
    EXPECT_EQ(TypeInfoTypeIdentiteViolation.DefaultComparer, &ComparerIdentitesViolations);
    // The bytes between the fields differ; the identities are still equal.
    alignas(TypeIdentiteViolation) unsigned char a[sizeof(TypeIdentiteViolation)];
    alignas(TypeIdentiteViolation) unsigned char b[sizeof(TypeIdentiteViolation)];
    std::memset(a, 0x00, sizeof a);
    std::memset(b, 0xA5, sizeof b);
    auto* ia = new (a) TypeIdentiteViolation;
    auto* ib = new (b) TypeIdentiteViolation;
    *ia = Identite(G::Classe, 7, D::DiagOccupe);
    ia->FPlage = pvSoir;
    ib->FGenreRessource = G::Classe;
    ib->FNumeroRessource = 7;
    ib->FPremierJour = 1;
    ib->FDernierJour = 3;
    ib->FPlage = pvSoir;
    ib->FDiagnostic = D::DiagOccupe;
    ib->FNumeroContrainteMatiere = 0;
    EXPECT_EQ(ComparerIdentitesViolations(ia, ib), 0);

    // Each field decides when the earlier ones are equal; the order is total.
    const TypeIdentiteViolation base = Identite(G::Groupe, 5, D::DiagVoeuCours, pvMatin, 4);
    const std::function<void(TypeIdentiteViolation&)> augmenter[] = {
        [](TypeIdentiteViolation& i) { i.FGenreRessource = G::Classe; },
        [](TypeIdentiteViolation& i) { i.FNumeroRessource = 6; },
        [](TypeIdentiteViolation& i) { i.FPremierJour = 2; },
        [](TypeIdentiteViolation& i) { i.FDernierJour = 4; },
        [](TypeIdentiteViolation& i) { i.FPlage = pvSoir; },
        [](TypeIdentiteViolation& i) { i.FDiagnostic = D::DiagChangementSemaineGAEV; },
        [](TypeIdentiteViolation& i) { i.FNumeroContrainteMatiere = 0x10000; }};
    for (std::size_t k = 0; k < std::size(augmenter); ++k) {
        TypeIdentiteViolation plus = base;
        augmenter[k](plus);
        EXPECT_LT(ComparerIdentitesViolations(&base, &plus), 0) << k;
        EXPECT_GT(ComparerIdentitesViolations(&plus, &base), 0) << k;
    }
    // An earlier field outweighs a later one.
    TypeIdentiteViolation x = base, y = base;
    x.FNumeroRessource = 1;
    x.FNumeroContrainteMatiere = 900;
    y.FNumeroRessource = 2;
    EXPECT_LT(ComparerIdentitesViolations(&x, &y), 0);
}

// --- Quantity and contribution

QByteArray Ecrire(TSerialiseur_ ASerialiseur, void* AContenu, int32_t AAttendu) {
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    EXPECT_EQ(ASerialiseur(mSerialise, AContenu, f.get()), AAttendu);
    return flux.Octets();
}

TEST(QuantiteViolation, LesVingtEtUnOctetsQuelleQueSoitLaVariante) {
    static_assert(sizeof(TypeQuantiteViolationHebdo) == 52 * 21);
    const TSerialiseur_ serialiser = SerialiseurDuType(&TypeInfoTypeQuantiteViolation, cTailleQuantiteViolation);
    ASSERT_EQ(serialiser, &SerialiserQuantiteViolation);

    const std::pair<const char*, std::function<void(TypeQuantiteViolation&)>> cas[] = {
        {"places", [](TypeQuantiteViolation& q) { q.Places = -5; }},
        {"couples", [](TypeQuantiteViolation& q) { q.Couples = 12; }},
        {"demi-journees",
         [](TypeQuantiteViolation& q) {
             q.DemiJours[0] = {1, 2, 3};
             q.DemiJours[6] = {-1, 0, 127};
         }},
        {"services",
         [](TypeQuantiteViolation& q) {
             BitSet s;
             s.Include(0);
             s.Include(31);
             q.SetServicesOqp(s);
         }},
        {"limites", [](TypeQuantiteViolation& q) {
             q.LimitesAuPlus[3] = {4, -4};
             q.LimitesAuPlus[6] = {-128, 9};
         }}};
    for (const auto& [quoi, remplir] : cas) {
        TypeQuantiteViolation q;
        remplir(q);
        const QByteArray octets = Ecrire(serialiser, &q, 21);
        ASSERT_EQ(octets.size(), 21) << quoi;
        EXPECT_EQ(std::memcmp(octets.constData(), q.Octets, 21), 0) << quoi;

        TFluxMemoire lecture(octets);
        IPtr<TBinaryFormatter> r(Creer<TBinaryFormatter>(nullptr, true, &lecture, false));
        TypeQuantiteViolation relue;
        EXPECT_EQ(relue.Deserialiser(r.get()), 21) << quoi;
        EXPECT_TRUE(relue == q) << quoi;
    }

    // The services are the first word, little-endian.
    TypeQuantiteViolation q;
    BitSet s;
    s.Include(9);
    q.SetServicesOqp(s);
    EXPECT_EQ(q.Octets[1], 0x02);
    EXPECT_TRUE(q.ServicesOqp().Contains(9));
    EXPECT_FALSE(q.ServicesOqp().Contains(8));
}

TEST(QuantiteViolation, UneLectureTronqueeLaisseLeRecordIntact) {
    TypeQuantiteViolation q;
    q.Places = 42;
    const QByteArray coupe(20, '\x7F');
    for (const bool leverExceptions : {false, true}) {
        TFluxMemoire lecture(coupe);
        IPtr<TBinaryFormatter> r(Creer<TBinaryFormatter>(nullptr, leverExceptions, &lecture, false));
        if (leverExceptions)
            EXPECT_THROW(q.Deserialiser(r.get()), EReadError);
        else
            EXPECT_LT(q.Deserialiser(r.get()), 0);
        EXPECT_EQ(q.Places, 42);
        EXPECT_EQ(q.Octets[1], 0);
    }
}

TEST(ContributionViolation, NEstPasTransportee) {
    const TSerialiseur_ serialiser =
        SerialiseurDuType(&TypeInfoTypeContributionViolation, int32_t(sizeof(TypeContributionViolation)));
    ASSERT_EQ(serialiser, &SerialiserContributionViolation);
    TypeContributionViolation c;
    c.FNumeroCompliceEsclave = 3;
    c.FQuantiteContribuee.Places = 2;
    EXPECT_TRUE(Ecrire(serialiser, &c, 0).isEmpty());

    TFluxMemoire lecture(QByteArray(64, '\x01'));
    IPtr<TBinaryFormatter> r(Creer<TBinaryFormatter>(nullptr, true, &lecture, false));
    EXPECT_EQ(serialiser(mDeserialise, &c, r.get()), 0);
    EXPECT_EQ(c.FNumeroCompliceEsclave, 3u);
    EXPECT_EQ(lecture.Position(), 0);
}

// --- Tables

class Violations : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    Violations() {
        FClasseVide = Brut<TypeClasse>("Classe");
        FBase.Xi<TXiClasse>().SetNumeroClasseVide(FClasseVide);
        FProfParDefaut = Brut<TypeProfesseur>("Professeur");
        FBase.Xi<TXiProfesseur>().SetNumeroProfesseurParDefaut(FProfParDefaut);
        FPartieVide = Brut<TypePartieDeClasse>("PartieDeClasse");
        FBase.Xi<TXiPartieDeClasse>().SetNumeroPartieVide(FPartieVide);
        FSalleParDefaut = Brut<TypeSalle>("Salle");
        FBase.Xi<TXiSalle>().SetNumeroSalleParDefaut(FSalleParDefaut);
        V().DeclarerValeursInterdites();

        F3A = Brut<TypeClasse>("Classe");
        FDupont = Brut<TypeProfesseur>("Professeur");
        FGroupe = Brut<TypeGroupe>("Groupe");
        FPartie = Brut<TypePartieDeClasse>("PartieDeClasse");
        FSalle = Brut<TypeSalle>("Salle");
        FMaths = Matiere(QStringLiteral("MATHS"));
        FPhysique = Matiere(QStringLiteral("PHYS"));
        TypeContrainteMatiereClasse c;
        FBase.Xi<TXiContrainteMatiereClasse>().InitialiserArticle(c);
        c.NumeroMatiere1 = FMaths;
        c.NumeroMatiere2 = FPhysique;
        c.Incompatibilite = TypeIncompatibiliteMatiereClasse::MemeJournee;
        FContrainte = FBase.Xi<TXiContrainteMatiereClasse>().Creer(c);
    }

    TXiViolation& V() { return FBase.Xi<TXiViolation>(); }
    TXiRelationViolationCours& R() { return FBase.Xi<TXiRelationViolationCours>(); }

    // Resources as they stand in their tables, named apart for their unique indexes.
    template <class T>
    uint32_t Brut(const char* ATable) {
        T x;
        x.Ident = 100000 + ++FIdents;
        const QString nom = QStringLiteral("R%1").arg(FIdents);
        if constexpr (requires { x.Nom; })
            x.Nom = nom;
        if constexpr (requires { x.NomTEV; }) {
            x.NomTEV = nom;
            x.NomKORVANE = nom;
        }
        const uint32_t n = FBase.TableDeNom(ATable)->AjouterArticle(&x);
        EXPECT_NE(n, 0u) << ATable;
        return n;
    }
    uint32_t Matiere(const QString& ACode) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Code = ACode;
        m.Libelle = ACode;
        return Matieres().Creer(m);
    }
    uint32_t UnCours() {
        TypeCours c = NouveauCours();
        c.NumeroMatiere = FMaths;
        c.Place = 10 + FIdents++;
        c.Duree = 2;
        return Cours().Creer(c);
    }
    uint32_t Violation(const TypeIdentiteViolation& AIdentite) {
        TypeViolation v;
        V().InitialiserArticle(v);
        v.FIdentite = AIdentite;
        return V().Creer(v);
    }
    uint32_t Relation(uint32_t AViolation, uint32_t ACours, uint32_t AComplice, uint32_t APere = 0) {
        TypeRelationViolationCours r;
        R().InitialiserArticle(r);
        r.FNumeroViolation = AViolation;
        r.FNumeroCours = ACours;
        r.FNumeroCoursPere = APere ? APere : ACours;
        r.FContribution.FNumeroCompliceEsclave = AComplice;
        return R().Creer(r);
    }

    uint32_t FIdents = 0;
    uint32_t FClasseVide = 0, FProfParDefaut = 0, FPartieVide = 0, FSalleParDefaut = 0;
    uint32_t F3A = 0, FDupont = 0, FGroupe = 0, FPartie = 0, FSalle = 0, FMaths = 0, FPhysique = 0;
    uint32_t FContrainte = 0;
};

TEST_F(Violations, NouvelleViolationEtTableauxHebdomadaires) {
    TypeViolation v;
    v.FIdentite.FNumeroRessource = 3;
    v.FQuantiteHebdo[5].Places = 1;
    v.FNbComplicesHebdo[51] = 8;
    V().InitialiserArticle(v);
    EXPECT_TRUE(v.FIdentite == TypeIdentiteViolation());
    EXPECT_EQ(v.FQuantiteHebdo[5].Places, 0);
    EXPECT_EQ(v.FNbComplicesHebdo[51], 0);

    // The last week of both arrays is kept apart from its neighbours.
    v.FIdentite = Identite(G::Classe, F3A, D::DiagOccupe);
    v.FQuantiteHebdo[51].DemiJours[6].TotalSoir = -3;
    v.FQuantiteHebdo[50].LimitesAuPlus[0].TotalAuPlusTot = 5;
    v.FNbComplicesHebdo[51] = 7;
    v.FDebutDP = 24;
    const uint32_t n = V().Creer(v);
    TypeViolation lue;
    V().LireArticle(n, lue);
    EXPECT_EQ(lue.FQuantiteHebdo[51].DemiJours[6].TotalSoir, -3);
    EXPECT_EQ(lue.FQuantiteHebdo[51].Octets[0], 0);
    EXPECT_EQ(lue.FQuantiteHebdo[50].LimitesAuPlus[0].TotalAuPlusTot, 5);
    EXPECT_EQ(lue.FNbComplicesHebdo[51], 7);
    EXPECT_EQ(lue.FNbComplicesHebdo[50], 0);
    EXPECT_EQ(lue.FDebutDP, 24u);
}

TEST_F(Violations, UneViolationParIdentite) {
    const TypeIdentiteViolation base =
        Identite(G::Classe, F3A, D::DiagMatieresIncompatiblesJournee, pvJournee, FContrainte);
    Violation(base);
    EXPECT_THROW(Violation(base), EExceptionCreationImpossible);
    EXPECT_EQ(V().NombreArticles(), 1u);
    // Differing in any one field makes another violation.
    const std::pair<const char*, std::function<void(TypeIdentiteViolation&)>> autres[] = {
        {"genre",
         [this](TypeIdentiteViolation& i) {
             i.FGenreRessource = G::Professeur;
             i.FNumeroRessource = FDupont;
         }},
        {"premier jour", [](TypeIdentiteViolation& i) { i.FPremierJour = 0; }},
        {"dernier jour", [](TypeIdentiteViolation& i) { i.FDernierJour = 6; }},
        {"plage", [](TypeIdentiteViolation& i) { i.FPlage = pvMatin; }},
        {"diagnostic", [](TypeIdentiteViolation& i) { i.FDiagnostic = D::DiagMatieresIncompatiblesMatin; }},
        {"contrainte", [](TypeIdentiteViolation& i) { i.FNumeroContrainteMatiere = 0; }}};
    for (const auto& [quoi, changer] : autres) {
        TypeIdentiteViolation i = base;
        changer(i);
        EXPECT_NO_THROW(Violation(i)) << quoi;
    }
    TypeIdentiteViolation autreClasse = base;
    autreClasse.FNumeroRessource = Brut<TypeClasse>("Classe");
    EXPECT_NO_THROW(Violation(autreClasse));
}

TEST_F(Violations, RessourceSelonSonGenreEtArticlesParDefaut) {
    const std::tuple<const char*, G, uint32_t> refusees[] = {{"classe vide", G::Classe, FClasseVide},
                                                             {"partie vide", G::PartieDivision, FPartieVide},
                                                             {"professeur par defaut", G::Professeur, FProfParDefaut},
                                                             {"salle par defaut", G::Salle, FSalleParDefaut},
                                                             {"sans ressource", G::Groupe, 0},
                                                             {"classe absente", G::Classe, 999},
                                                             {"groupe absent", G::Groupe, 999}};
    for (const auto& [quoi, genre, ressource] : refusees)
        EXPECT_THROW(Violation(Identite(genre, ressource, D::DiagOccupe)), EExceptionReferencementInvalide) << quoi;
    const std::tuple<const char*, G, uint32_t> acceptees[] = {{"classe", G::Classe, F3A},
                                                              {"partie", G::PartieDivision, FPartie},
                                                              {"professeur", G::Professeur, FDupont},
                                                              {"salle", G::Salle, FSalle},
                                                              {"groupe", G::Groupe, FGroupe}};
    for (const auto& [quoi, genre, ressource] : acceptees)
        EXPECT_NE(Violation(Identite(genre, ressource, D::DiagOccupe)), 0u) << quoi;

    // The subject constraint: 0 or an existing one, which then cannot go.
    EXPECT_THROW(Violation(Identite(G::Classe, F3A, D::DiagSuccessionMatiere, pvJournee, FContrainte + 9)),
                 EExceptionReferencementInvalide);
    Violation(Identite(G::Classe, F3A, D::DiagSuccessionMatiere, pvJournee, FContrainte));
    EXPECT_THROW(FBase.Xi<TXiContrainteMatiereClasse>().Supprimer(FContrainte),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(Violations, ViolationsDUneRessourceEtDUneContrainte) {
    const uint32_t occupe = Violation(Identite(G::Classe, F3A, D::DiagOccupe));
    const uint32_t voeu = Violation(Identite(G::Classe, F3A, D::DiagVoeuRessource));
    const uint32_t matieres =
        Violation(Identite(G::Classe, F3A, D::DiagMatieresIncompatiblesJournee, pvJournee, FContrainte));
    const uint32_t voeuMatin = Violation(Identite(G::Classe, F3A, D::DiagVoeuRessource, pvMatin));
    // Another kind of resource, and another class.
    Violation(Identite(G::Professeur, FDupont, D::DiagOccupe));
    Violation(Identite(G::Classe, Brut<TypeClasse>("Classe"), D::DiagOccupe, pvJournee, FContrainte));

    TCardinalDynArray n;
    V().GetNumerosDeLaRessource(F3A, G::Classe, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{voeu, voeuMatin, matieres, occupe}));
    V().GetNumerosDeLaRessource(F3A, G::Salle, n);
    EXPECT_TRUE(n.empty());
    V().GetNumerosParContrainteMatiere(FContrainte, n);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0], matieres);
    V().GetNumerosParContrainteMatiere(FContrainte + 9, n);
    EXPECT_TRUE(n.empty());
}

TEST_F(Violations, CoursDUneViolation) {
    const uint32_t v1 = Violation(Identite(G::Classe, F3A, D::DiagOccupe));
    const uint32_t v2 = Violation(Identite(G::Salle, FSalle, D::DiagOccupe));
    const uint32_t c1 = UnCours(), c2 = UnCours(), c3 = UnCours();

    const uint32_t r1 = Relation(v1, c2, c3);
    const uint32_t r2 = Relation(v1, c1, 0);
    const uint32_t r3 = Relation(v1, c2, 0);
    const uint32_t r4 = Relation(v2, c2, c1);
    // One row per violation, course and accomplice.
    EXPECT_THROW(Relation(v1, c2, c3), EExceptionCreationImpossible);
    EXPECT_EQ(R().NombreArticles(), 4u);

    TCardinalDynArray n;
    R().GetNumerosDeLaViolation(v1, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{r2, r3, r1}));
    R().GetNumerosDuCours(c2, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{r1, r3, r4}));
    R().GetNumerosParComplice(c3, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{r1}));
    R().GetNumerosParComplice(c1, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{r4}));
    R().GetNumerosDeLaViolation(v2 + 5, n);
    EXPECT_TRUE(n.empty());
}

TEST_F(Violations, ReferencesDesCoursDUneViolation) {
    const uint32_t v = Violation(Identite(G::Classe, F3A, D::DiagOccupe));
    const uint32_t c = UnCours();
    const std::tuple<const char*, uint32_t, uint32_t, uint32_t, uint32_t> refusees[] = {
        {"sans violation", 0, c, 0, c},
        {"violation absente", v + 3, c, 0, c},
        {"sans cours", v, 0, 0, c},
        {"complice absent", v, c, c + 40, c},
        {"cours pere absent", v, c, 0, c + 40}};
    for (const auto& [quoi, violation, cours, complice, pere] : refusees) {
        TypeRelationViolationCours r;
        R().InitialiserArticle(r);
        r.FNumeroViolation = violation;
        r.FNumeroCours = cours;
        r.FNumeroCoursPere = pere;
        r.FContribution.FNumeroCompliceEsclave = complice;
        EXPECT_THROW(R().Creer(r), EExceptionReferencementInvalide) << quoi;
    }
    TypeRelationViolationCours sansPere;
    R().InitialiserArticle(sansPere);
    sansPere.FNumeroViolation = v;
    sansPere.FNumeroCours = c;
    EXPECT_THROW(R().Creer(sansPere), EExceptionReferencementInvalide);

    Relation(v, c, 0);
    EXPECT_THROW(V().Supprimer(v), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Cours().Supprimer(c), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
