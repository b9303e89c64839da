// Teaching services: the defaults a new service takes from the configuration,
// the tree of whole-class, group, part and sub-services, attachments,
// co-teaching seen from the teachers, the key and reference rules, and the
// teachers kept out of a class's restricted teaching team.

#include "model/tables/TableAmb_HorsEquipePedagogiqueRestreinte.h"
#include "model/tables/TableAmb_Service.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseAvecServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vsm {
namespace {

std::vector<uint32_t> V(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }
using L = std::vector<uint32_t>;

class Services : public ::testing::Test, protected essai::TBaseAvecServices {
protected:
    Services() {
        FDupont = FArticles.Professeur(QStringLiteral("Dupont"));
        FMartin = FArticles.Professeur(QStringLiteral("Martin"));
        FAaron = FArticles.Professeur(QStringLiteral("Aaron"));
        F3A = Classe(QStringLiteral("3A"));
        F3B = Classe(QStringLiteral("3B"));
        FGroupe = Groupe(QStringLiteral("Anglais renforcé"));
        FMetaSciences = MetaMatiere(QStringLiteral("Sciences"));
        FMaths = Matiere(QStringLiteral("Maths"), FMetaSciences);
        FAnglais = Matiere(QStringLiteral("Anglais"));
        FAlgebre = SousMatiere(FMaths, QStringLiteral("Algèbre"));
        FOral = SousMatiere(FAnglais, QStringLiteral("Oral"));

        // Maths in 3A (Dupont) with an algebra sub-service (Dupont).
        FS1 = Service(GS_Matiere, FMaths, F3A, 0, FDupont, Racine);
        FS2 = Service(GS_SousMatiere, FAlgebre, F3A, 0, FDupont, FS1);
        // English for the group (Martin), its parts in 3A and 3B, an oral
        // sub-service of the group and that sub-service's parts.
        FG1 = Service(GS_Matiere, FAnglais, 0, FGroupe, FMartin, Racine);
        FG1a = Service(GS_Matiere, FAnglais, F3A, FGroupe, FMartin, FG1);
        FG1b = Service(GS_Matiere, FAnglais, F3B, FGroupe, FMartin, FG1);
        FGS = Service(GS_SousMatiere, FOral, 0, FGroupe, FMartin, FG1);
        FGSa = Service(GS_SousMatiere, FOral, F3A, FGroupe, FMartin, FGS);
        FGSb = Service(GS_SousMatiere, FOral, F3B, FGroupe, FMartin, FGS);
        // Maths in 3B co-taught by Dupont and Aaron.
        FS3 = Service(GS_Matiere, FMaths, F3B, 0, FDupont, Racine, true);
        FS3x = Service(GS_SousMatiere, FAlgebre, F3B, 0, FAaron, FS3);
    }

    static constexpr uint32_t Racine = essai::ServiceRacine;
    TXiService& Services_() { return XiServices(); }
    TXiHorsEquipePedagogiqueRestreinte& HorsEquipe() {
        return FBase.Xi<TXiHorsEquipePedagogiqueRestreinte>("HorsEquipePedagogiqueRestreinte");
    }
    void Modifier(uint32_t ANumero, const std::function<void(TypeService&)>& AChangement) {
        ModifierService(ANumero, AChangement);
    }

    uint32_t FDupont = 0, FMartin = 0, FAaron = 0, F3A = 0, F3B = 0, FGroupe = 0;
    uint32_t FMetaSciences = 0, FMaths = 0, FAnglais = 0, FAlgebre = 0, FOral = 0;
    uint32_t FS1 = 0, FS2 = 0, FG1 = 0, FG1a = 0, FG1b = 0, FGS = 0, FGSa = 0, FGSb = 0, FS3 = 0, FS3x = 0;
};

TEST_F(Services, NouveauServiceSuitLaConfiguration) {
    // Every option the other way round from a new base, so that each copied
    // one shows, and positions 5 to 7 cannot leak into a neighbour.
    TypeParametresServiceParDefaut p;
    p.AvecSousServices = false;
    p.AvecMoyennesSousServices = false;
    p.AvecMoyenneMatiere = false;
    p.AppreciationParSousService = true;
    p.ProfResponsable = false;
    p.AfficherProfServiceSansSousServices = false;
    p.AfficherProfServiceMonoEnseignant = false;
    p.ToutProfSurLigneResponsable = true;
    p.ProfSousMatiere = false;
    p.MatiereSousService = false;
    p.MatiereProfSurMemeLigne = true;
    FConfiguration.SetParametresServiceParDefaut(p);

    TypeService s;
    s.NumeroClasse = 77;
    Services_().InitialiserArticle(s);
    EXPECT_EQ(s.GenreService, GS_Matiere);
    EXPECT_EQ(s.OrdreDansReleve, 4294967295u);
    EXPECT_EQ(s.VolumeHoraire, 0.0);
    EXPECT_EQ(s.NumeroClasse, 0u);
    EXPECT_TRUE(s.Visible);
    EXPECT_TRUE(s.VisibleDansReleve);
    EXPECT_TRUE(s.AfficherProfResponsable) << "not taken from the block";
    EXPECT_FALSE(s.EstPersonnalise);
    EXPECT_FALSE(s.AfficherSurMatiere);
    const struct {
        bool TypeService::*Champ;
        bool Attendu;
    } cas[] = {{&TypeService::AfficherSousMatiere, false},
               {&TypeService::AfficherMoyenneSousMatiere, false},
               {&TypeService::AvecMoyenneMatiere, false},
               {&TypeService::AppreciationParSousService, true},
               {&TypeService::AfficherToutProfSurLigneResponsable, true},
               {&TypeService::AfficherProfSousMatiere, false},
               {&TypeService::AfficherMatiereSousService, false},
               {&TypeService::AfficherMatiereProfSurMemeLigne, true}};
    for (const auto& c : cas)
        EXPECT_EQ(s.*c.Champ, c.Attendu);
}

TEST_F(Services, RacineEtServiceDePartie) {
    TXiService& t = Services_();
    // A root is its own parent.
    EXPECT_EQ(t.GetNumeroServicePere(FS1), FS1);
    EXPECT_FALSE(t.AUnServicePere(FS1));
    EXPECT_EQ(V([&] {
                  TCardinalDynArray n;
                  t.GetNumerosServicesAncetres(FS1, n);
                  return n;
              }()),
              L{});
    EXPECT_EQ(t.GetNumeroServiceRacine(FS1), FS1);
    EXPECT_EQ(t.GetNumeroServiceRacine(FGSa), FG1) << "two steps up";

    // A part service leads to its group service.
    EXPECT_EQ(t.GetNumeroServicePere(FG1a), FG1);
    EXPECT_EQ(t.GetNumeroServiceDuGroupe(FG1a), FG1);
    EXPECT_EQ(t.GetNumeroServiceDuGroupe(FG1), 0u);
    EXPECT_EQ(t.GetNumeroServiceDuGroupe(FS1), 0u);
    EXPECT_EQ(t.GetNumeroServiceDeMatiereDansClasse(FG1, F3B), FG1b);
    Modifier(FG1, [](TypeService& s) { s.VolumeHoraire = TypeDuree(2.0 / 24); });
    Modifier(FG1a, [](TypeService& s) { s.VolumeHoraire = TypeDuree(5.0 / 24); });
    TypeDuree d;
    t.GetVolumeHoraire(FG1a, d);
    EXPECT_EQ(d, 2.0 / 24);
    t.GetVolumeHoraire(FG1, d);
    EXPECT_EQ(d, 2.0 / 24);
    TypeGenreRessource genre;
    uint32_t ressource;
    EXPECT_TRUE(t.GetRessource(FG1a, genre, ressource));
    EXPECT_EQ(genre, TypeGenreRessource::Groupe);
    EXPECT_EQ(ressource, FGroupe);
    EXPECT_TRUE(t.GetRessource(FS1, genre, ressource));
    EXPECT_EQ(genre, TypeGenreRessource::Classe);
    EXPECT_EQ(ressource, F3A);

    // Its sub-services are its class's shares of the group's sub-services.
    TCardinalDynArray n;
    t.GetNumerosSousServices(FG1a, n);
    EXPECT_EQ(V(n), L{FGSa});
    t.GetNumerosSousServices(FG1, n);
    EXPECT_EQ(V(n), L{FGS});
    t.GetNumerosServicesParties(FG1, n);
    EXPECT_EQ(V(n), (L{FG1a, FG1b}));
    t.GetNumerosSousServicesEtParties(FG1, n);
    EXPECT_EQ(V(n), (L{FGS, FG1a, FG1b}));
    t.GetNumerosServicesFils(FG1, n);
    EXPECT_EQ(V(n), (L{FG1a, FG1b, FGS}));
    t.GetNumerosSousServicesParties(n);
    EXPECT_EQ(V(n), (L{FGSa, FGSb}));
    t.GetNumerosServicesAncetres(FGSb, n);
    EXPECT_EQ(V(n), (L{FG1, FGS}));
    EXPECT_EQ(t.GetNumeroMatiereDuService(FGSa), FAnglais);
    EXPECT_EQ(t.GetNumeroMetaMatiere(FS2), FMetaSciences);

    const uint32_t donnes[] = {FGSb, FS2, FS1, FG1a};
    t.RetirerServicesDescendants(donnes, n);
    EXPECT_EQ(V(n), (L{FS1, FG1a, FGSb}));
}

TEST_F(Services, ServicesDeClasseEtDeGroupe) {
    TXiService& t = Services_();
    TCardinalDynArray n;
    t.GetNumerosServicesDeClasse(F3A, false, n);
    EXPECT_EQ(V(n), (L{FS1, FS2})) << "part services left out";
    t.GetNumerosServicesDeClasse(F3A, true, n);
    EXPECT_EQ(V(n), (L{FS1, FS2, FG1a, FGSa})) << "group 0 first";
    t.GetNumerosServicesDeMatiereDeClasse(F3A, true, n);
    EXPECT_EQ(V(n), (L{FS1, FG1a}));
    t.GetNumerosServicesDeGroupe(FGroupe, false, n);
    EXPECT_EQ(V(n), (L{FG1, FGS}));
    t.GetNumerosServicesDeGroupeDansClasse(FGroupe, F3B, true, n);
    EXPECT_EQ(V(n), (L{FG1b, FGSb}));
    t.GetNumerosServicesDeGroupeDansClasse(FGroupe, F3B, false, n);
    EXPECT_EQ(V(n), (L{FG1b}));
    t.GetNumerosMatieresDuGroupe(FGroupe, n);
    EXPECT_EQ(V(n), (L{FAnglais}));
    EXPECT_FALSE(t.ClasseAServices(0));
    EXPECT_TRUE(t.GroupeAServices(FGroupe));
    t.GetNumerosServicesDeSousMatiere(FAlgebre, n);
    EXPECT_EQ(V(n), (L{FS2, FS3x}));

    // The grouping order index holds a service only with both ranks set.
    Modifier(FS1, [](TypeService& s) { s.OrdreRegroupement = 1; });
    EXPECT_EQ(t.IndexOrdreRegroupement()->Nombre(), 0u);
    Modifier(FS1, [](TypeService& s) { s.OrdreDansRegroupement = 2; });
    EXPECT_EQ(V(t.IndexOrdreRegroupement()->Numeros()), L{FS1});
}

TEST_F(Services, Rattachement) {
    TXiService& t = Services_();
    EXPECT_TRUE(t.EstServiceDeMatiereEntier(FG1));
    EXPECT_FALSE(t.EstServiceDeMatiereEntier(FG1a)) << "a part service";
    Modifier(FG1a, [&](TypeService& s) { s.IdentServiceRattachement = t.IdentDeNumero(FS1); });
    EXPECT_EQ(t.GetNumeroServiceRattachement(FG1a), FS1);
    EXPECT_TRUE(t.EstRattache(FG1a));
    EXPECT_FALSE(t.EstServiceDeMatiereEntier(FG1a));
    EXPECT_TRUE(t.EstServiceDeMatiereEntier(FS1));
    TCardinalDynArray n;
    t.GetNumerosServicesRattaches(FS1, n);
    EXPECT_EQ(V(n), L{FG1a});
    t.GetNumerosServicesDeRattachement(FG1, n);
    EXPECT_EQ(V(n), L{FS1}) << "a service without class: the attachments of its parts";
    EXPECT_FALSE(t.EstRattache(FG1b));
}

TEST_F(Services, CoEnseignementVuDesProfesseurs) {
    TXiService& t = Services_();
    // Aaron holds only a co-teaching sub-service: he sees the co-taught
    // service and all its sub-services. Under a service that is not
    // co-taught he would see only his sub-service.
    const uint32_t s4 = Service(GS_SousMatiere, FAlgebre, F3A, 0, FAaron, FS1);
    // Another sub-subject, so the key stays unique.
    const uint32_t geometrie = SousMatiere(FMaths, QStringLiteral("Géométrie"));
    const uint32_t s5 = Service(GS_SousMatiere, geometrie, F3B, 0, FMartin, FS3);
    TCardinalDynArray n;
    t.GetNumerosServicesDuProfesseur(FAaron, n);
    EXPECT_EQ(V(n), (L{FS3, FS3x, s4, s5}));
    t.GetNumerosServicesDeMatiereDuProfesseur(FAaron, n);
    EXPECT_EQ(V(n), (L{FS1, FS3}));
    t.GetNumerosClassesDuProfesseur(FAaron, true, n);
    EXPECT_EQ(V(n), (L{F3A, F3B}));
    t.GetNumerosMatieresDuProfesseurDansClasse(FAaron, F3B, n);
    EXPECT_EQ(V(n), L{FMaths});
    t.GetNumerosMatieresDuProfesseurDansClasse(FAaron, F3A, n);
    EXPECT_EQ(V(n), L{}) << "only a sub-service there";

    EXPECT_TRUE(t.EstEnCoEnseignement(FS3x)) << "a sub-service follows its parent";
    EXPECT_FALSE(t.EstEnCoEnseignement(s4));
    t.GetNumerosProfesseursEnCoEnseignement(FS3, false, n);
    EXPECT_EQ(V(n), (L{FMartin, FAaron}));
    t.GetNumerosProfesseurs(FS3x, n);
    EXPECT_EQ(V(n), (L{FDupont, FMartin, FAaron}));
    t.GetNumerosProfesseurs(s4, n);
    EXPECT_EQ(V(n), (L{FDupont, FAaron}));
    EXPECT_TRUE(t.EstProfesseurDuServiceEnCoEnseignement(FS3, FDupont));
    t.GetNumerosProfesseursDuServiceComplet(FG1, false, n);
    EXPECT_EQ(V(n), L{}) << "every part and sub-service is Martin's own";

    // Meta-subjects: by teacher number, not by name.
    EXPECT_TRUE(t.ProfesseurEnseigneMetaMatiereDansClasse(FAaron, FMetaSciences, F3B));
    EXPECT_FALSE(t.ProfesseurEnseigneMetaMatiereDansClasse(FAaron, FMetaSciences, F3A));
    t.GetNumerosProfesseursDesMetaMatieres({}, n);
    EXPECT_EQ(V(n), L{});
    const uint32_t sciences[] = {FMetaSciences};
    t.GetNumerosProfesseursDesMetaMatieres(sciences, n);
    EXPECT_EQ(V(n), (L{FDupont, FMartin, FAaron}));
    t.GetNumerosMetaMatieresDuProfesseur(FMartin, n);
    EXPECT_EQ(V(n), (L{0, FMetaSciences})) << "English has no meta-subject";
}

TEST_F(Services, CleEtReferences) {
    TXiService& t = Services_();
    uint32_t n = 99;
    EXPECT_EQ(t.ChercherService(GS_Matiere, FMaths, F3A, 0, FDupont), FS1);
    EXPECT_EQ(t.GetNumeroService(GS_Matiere, FMaths, F3A, 0, FMartin), 0u);
    EXPECT_TRUE(t.ChercherSousService(FAlgebre, F3A, 0, FDupont, n));
    EXPECT_EQ(n, FS2);
    EXPECT_FALSE(t.ChercherSousService(FAlgebre, F3A, FGroupe, FDupont, n));
    EXPECT_EQ(n, 0u);

    EXPECT_THROW(Service(GS_Matiere, FMaths, F3A, 0, FDupont, Racine), EExceptionCreationImpossible);
    EXPECT_THROW(Service(GS_Matiere, FMaths, F3A, 0, 0, Racine), EExceptionReferencementInvalide);
    EXPECT_THROW(Service(GS_Matiere, 0, F3A, 0, FDupont, Racine), EExceptionReferencementInvalide);
    // The subject is looked up in the table of the kind: a subject number is
    // no sub-subject (the only subjects are numbered past the sub-subjects).
    const uint32_t pasUneSousMatiere = FBase.Xi<TXiSousMatiere>("SousMatiere").NumeroMax() + 1;
    EXPECT_THROW(Service(GS_SousMatiere, pasUneSousMatiere, F3A, 0, FDupont, FS1), EExceptionReferencementInvalide);
    // A sub-service still hanging on its parent keeps it.
    EXPECT_THROW(t.Supprimer(FG1), EExceptionReferencementArticleSurSuppression);
    // A root only designating itself can go.
    t.Supprimer(FS3x);
    t.Supprimer(FS3);
    EXPECT_FALSE(t.ExisteArticle(FS3));
}

TEST_F(Services, NumeroAbsentEtBouclesDeParents) {
    TXiService& t = Services_();
    const uint32_t absent = t.NumeroMax() + 10;
    TCardinalDynArray n;
    // A missing service has ident 0, like every root-less link: no list may
    // take those for its children.
    Modifier(FS2, [](TypeService& s) { s.IdentServicePere = 0; });
    t.GetNumerosServicesFils(absent, n);
    EXPECT_EQ(V(n), L{});
    t.GetNumerosSousServices(absent, n);
    EXPECT_EQ(V(n), L{});
    t.GetNumerosServicesParties(absent, n);
    EXPECT_EQ(V(n), L{});
    t.GetNumerosServicesRattaches(absent, n);
    EXPECT_EQ(V(n), L{});
    TypeDuree d(1.0);
    t.GetVolumeHoraire(absent, d);
    EXPECT_EQ(d, 0.0);
    TypeService s;
    s.NumeroClasse = 5;
    EXPECT_FALSE(t.LireServicePere(absent, s));
    EXPECT_EQ(s.NumeroClasse, 0u);
    EXPECT_EQ(t.GetNumeroServicePere(absent), 0u);
    EXPECT_EQ(t.GetNumeroMatiereDuService(absent), 0u);
    EXPECT_FALSE(t.EstEnCoEnseignement(absent));

    // Parent links running in a loop (not made by the services, but read from
    // a damaged base) still end the walks up the tree.
    TypeService a, b;
    t.LireArticle(FGS, a);
    t.LireArticle(FGSa, b);
    a.IdentServicePere = b.Ident;
    ASSERT_TRUE(t.ModifierArticle(FGS, &a));
    t.GetNumerosServicesAncetres(FGSa, n);
    EXPECT_EQ(V(n), L{FGS});
    const uint32_t donnes[] = {FGS, FGSa};
    t.RetirerServicesDescendants(donnes, n);
    EXPECT_EQ(V(n), L{}) << "each is the other's ancestor";
}

TEST_F(Services, HorsEquipePedagogiqueRestreinte) {
    TXiHorsEquipePedagogiqueRestreinte& t = HorsEquipe();
    auto ajouter = [&](uint32_t AProfesseur, uint32_t AClasse) {
        TypeHorsEquipePedagogiqueRestreinte h;
        h.NumeroProfesseur = AProfesseur;
        h.NumeroClasse = AClasse;
        return t.Creer(h);
    };
    const uint32_t a = ajouter(FMartin, F3A);
    const uint32_t b = ajouter(FDupont, F3A);
    const uint32_t c = ajouter(FMartin, F3B);
    EXPECT_THROW(ajouter(FMartin, F3A), EExceptionCreationImpossible);
    EXPECT_THROW(ajouter(FMartin, 0), EExceptionReferencementInvalide);
    TCardinalDynArray n;
    t.GetNumerosDeClasse(F3A, n);
    EXPECT_EQ(V(n), (L{a, b}));
    t.GetNumerosProfesseursDeClasse(F3A, n);
    EXPECT_EQ(V(n), (L{FMartin, FDupont}));
    t.GetNumerosDuProfesseur(FMartin, n);
    EXPECT_EQ(V(n), (L{a, c}));
}

} // namespace
} // namespace vsm
