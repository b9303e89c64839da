// The record services of school data: cities, zones, internship kinds,
// homework-book visas and timetable violations, on a school base with real
// nested transactions.

#include "core/meta/Resultat.h"
#include "model/tables/TableAmb_CahierDeTexte.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_CoordonneesMemoire.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Lieu.h"
#include "model/tables/TableAmb_RelationViolationCours.h"
#include "model/tables/TableAmb_TypeDeStage.h"
#include "model/tables/TableAmb_Violation.h"
#include "model/tables/TableAmb_VisaCahierDeTexte.h"
#include "model/tables/TableAmb_Zone.h"
#include "services/people/ImplServiceAmb_Coordonnees.h"
#include "services/people/ImplServiceAmb_CoordonneesMemoire.h"
#include "services/school/ImplServiceAmb_TypeDeStage.h"
#include "services/school/ImplServiceAmb_Ville.h"
#include "services/school/ImplServiceAmb_Violation.h"
#include "services/school/ImplServiceAmb_VisaCahierDeTexte.h"
#include "services/school/ImplServiceAmb_Zone.h"
#include "store/net/ResultatOperationTableau.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

const QString CParDefaut = QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut");

class ServicesEnregistrements : public essai::TBaseAmbEssai, public ::testing::Test {
protected:
    ServicesEnregistrements() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        CreerService<TServiceCoordonnees>(&FProxies, &FBase, nullptr);
        CreerService<TServiceCoordonneesMemoire>(&FProxies, &FBase, nullptr);
        FVilles = CreerService<TServiceVille>(&FProxies, &FBase, nullptr);
        FZones = CreerService<TServiceZone>(&FProxies, &FBase, nullptr);
        FTypes = CreerService<TServiceTypeDeStage>(&FProxies, &FBase, nullptr);
        FVisas = CreerService<TServiceVisaCahierDeTexte>(&FProxies, &FBase, nullptr);
        FViolations = CreerService<TServiceViolation>(&FProxies, &FBase, nullptr);
    }

    template <class X>
    X& T() {
        return FBase.Xi<X>();
    }
    uint32_t Ville(const char* ALibelle) {
        uint32_t n = 0;
        FVilles->Creer(QString::fromUtf8(ALibelle), 0, n);
        return n;
    }
    uint32_t Adresse(uint32_t AVille) {
        TypeCoordonnees c;
        T<TXiCoordonnees>().InitialiserArticle(c);
        c.NumeroVille = AVille;
        return T<TXiCoordonnees>().Creer(c);
    }
    // A visa of the teacher on a homework-book entry.
    uint32_t Visa(const char* ACommentaire) {
        if (FProfesseur == 0)
            FProfesseur = FArticles.Professeur(QStringLiteral("Durand"));
        TypeCahierDeTexte c;
        T<TXiCahierDeTexte>().InitialiserArticle(c);
        const uint32_t entree = T<TXiCahierDeTexte>().Creer(c);
        uint32_t n = 0;
        FVisas->Creer(entree, tGI_Professeur, FProfesseur, 46000, n);
        FVisas->ModifierCommentaire(n, QString::fromUtf8(ACommentaire));
        return n;
    }
    uint32_t UnCours(uint32_t APere = 0) {
        TypeCours c = NouveauCours();
        c.NumeroCoursPere = APere;
        return Cours().Creer(c);
    }

    essai::TProprietaireNotes FProprietaire{&FBase};
    TListeProxiesServicesInvocables FProxies;
    essai::TArticlesMinimaux FArticles;
    TServiceVille* FVilles = nullptr;
    TServiceZone* FZones = nullptr;
    TServiceTypeDeStage* FTypes = nullptr;
    TServiceVisaCahierDeTexte* FVisas = nullptr;
    TServiceViolation* FViolations = nullptr;
    uint32_t FProfesseur = 0;
};

TEST_F(ServicesEnregistrements, ACityNeedsALabelOnlyWhenCreated) {
    uint32_t n = 0;
    try {
        FVilles->Creer(QString(), 0, n);
        ADD_FAILURE() << "accepted";
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Modification impossible"));
    }
    TypeVille sansNom;
    EXPECT_THROW(FVilles->CreerSurModele(sansNom, n), EResultat);
    EXPECT_EQ(T<TXiVille>().NombreArticles(), 0u);

    n = Ville("Lyon");
    FVilles->ModifierLibelle(n, QString());
    FVilles->ModifierCodeCommuneInsee(n, QStringLiteral("69123"));
    TypeVille v;
    T<TXiVille>().LireArticle(n, v);
    EXPECT_TRUE(v.Libelle.isEmpty());
    EXPECT_EQ(v.CodeCommuneInsee, QStringLiteral("69123"));
    EXPECT_THROW(FVilles->ModifierLibelle(n + 100, QStringLiteral("X")), EExceptionArticleInexistant);
}

TEST_F(ServicesEnregistrements, DeletingACityClearsItsAddressesAndIsReachedByItsIntegrityInterface) {
    const uint32_t lyon = Ville("Lyon");
    const uint32_t autre = Ville("Nantes");
    const uint32_t a1 = Adresse(lyon), a2 = Adresse(lyon), a3 = Adresse(autre);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    TypeEleve e;
    T<TXiEleve>().LireArticle(eleve, e);
    e.NumeroCoordonnees = a1;
    T<TXiEleve>().Modifier(eleve, e);

    IPtr<IServiceIntegriteVille> integrite = FProxies.Service<IServiceIntegriteVille>();
    ASSERT_TRUE(integrite);
    TUtilisationVille u;
    EXPECT_TRUE(integrite->VerifierUtilisation(lyon, u));
    EXPECT_EQ(u.Eleves, 1u);
    EXPECT_EQ(u.ElevesNesDansVille, 0u);

    FVilles->Supprimer(lyon);
    EXPECT_FALSE(T<TXiVille>().ExisteArticle(lyon));
    EXPECT_EQ(T<TXiCoordonnees>().GetNumeroVille(a1), 0u);
    EXPECT_EQ(T<TXiCoordonnees>().GetNumeroVille(a2), 0u);
    EXPECT_EQ(T<TXiCoordonnees>().GetNumeroVille(a3), autre);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
    EXPECT_THROW(FVilles->Supprimer(lyon), EExceptionArticleInexistant);
}

TEST_F(ServicesEnregistrements, ACityStillABirthPlaceIsRefusedAndTheAddressesComeBack) {
    const uint32_t lyon = Ville("Lyon");
    const uint32_t adresse = Adresse(lyon);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    TypeEleve e;
    T<TXiEleve>().LireArticle(eleve, e);
    e.InfoNaissance.NumeroVilleNaissance = lyon;
    T<TXiEleve>().Modifier(eleve, e);

    EXPECT_ANY_THROW(FVilles->Supprimer(lyon));
    EXPECT_TRUE(T<TXiVille>().ExisteArticle(lyon));
    EXPECT_EQ(T<TXiCoordonnees>().GetNumeroVille(adresse), lyon);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServicesEnregistrements, OnlyTheUsersZonesChangeAndAChangeKeepsTheIdentity) {
    uint32_t zone = 0;
    FZones->Creer(QStringLiteral("Secteur nord"), zone);
    TypeZone z;
    T<TXiZone>().LireArticle(zone, z);
    EXPECT_EQ(z.OrigineCreation, OCZ_Utilisateur);
    const uint32_t ident = z.Ident;
    z.Ident = ident + 7;
    z.Libelle = QStringLiteral("Secteur sud");
    FZones->Modifier(zone, z);
    EXPECT_EQ(z.Ident, ident);
    T<TXiZone>().LireArticle(zone, z);
    EXPECT_EQ(z.Ident, ident);
    EXPECT_EQ(z.Libelle, QStringLiteral("Secteur sud"));

    TypeZone academie;
    T<TXiZone>().InitialiserArticle(academie);
    academie.OrigineCreation = OCZ_Pre_PRAcademie;
    academie.Libelle = QStringLiteral("Académie");
    uint32_t predefinie = 0;
    FZones->CreerSurModele(academie, predefinie);
    try {
        FZones->Supprimer(predefinie, true);
        ADD_FAILURE() << "accepted";
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), CParDefaut);
    }
    EXPECT_THROW(FZones->Modifier(predefinie, academie), EResultat);
    EXPECT_TRUE(T<TXiZone>().ExisteArticle(predefinie));

    FZones->Supprimer(zone, false);
    EXPECT_FALSE(T<TXiZone>().ExisteArticle(zone));
}

TEST_F(ServicesEnregistrements, InternshipKinds) {
    uint32_t type = 0;
    FTypes->Creer(QStringLiteral("Découverte"), type);
    FTypes->ModifierLibelle(type, QStringLiteral("Observation"));
    TypeTypeDeStage t;
    T<TXiTypeDeStage>().LireArticle(type, t);
    EXPECT_EQ(t.Libelle, QStringLiteral("Observation"));

    uint32_t integre = 0;
    FTypes->Creer(QStringLiteral("En entreprise"), integre);
    T<TXiTypeDeStage>().ProtegerArticle(integre);
    EXPECT_THROW(FTypes->ModifierLibelle(integre, QStringLiteral("X")), EResultat);

    IPtr<IResultat> r = FTypes->SupprimerTableau({type, integre}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_FALSE(T<TXiTypeDeStage>().ExisteArticle(type));
    EXPECT_TRUE(T<TXiTypeDeStage>().ExisteArticle(integre));
}

// The array operations: what an option does with a failing element in the
// middle, and with no element at all.
TEST_F(ServicesEnregistrements, ArrayOperationsFollowTheirOption) {
    struct Cas {
        TypeOptionOperationTableau Option;
        bool Leve;
        bool Resultat;
        bool TroisiemeSupprime;
    };
    for (const Cas& c : {Cas{OOT_ContinuerSiErreur, false, true, true},
                         Cas{OOT_ContinuerSiErreurRetourSucces, false, true, true},
                         Cas{OOT_AnnulerSiErreur, true, false, false}}) {
        SCOPED_TRACE(int(c.Option));
        const uint32_t premier = Visa("a"), troisieme = Visa("c");
        const std::vector<uint32_t> tableau{premier, troisieme + 1000, troisieme};
        IPtr<IResultat> r;
        if (c.Leve)
            EXPECT_THROW(FVisas->SupprimerTableau(tableau, c.Option), EResultat);
        else
            r = FVisas->SupprimerTableau(tableau, c.Option);
        EXPECT_EQ(bool(r), c.Resultat);
        EXPECT_FALSE(T<TXiVisaCahierDeTexte>().ExisteArticle(premier));
        EXPECT_EQ(!T<TXiVisaCahierDeTexte>().ExisteArticle(troisieme), c.TroisiemeSupprime);
    }

    EXPECT_FALSE(FVisas->SupprimerTableau({}, OOT_AnnulerSiErreur));
    EXPECT_FALSE(FVisas->SupprimerTableau({}, OOT_ContinuerSiErreur));
    EXPECT_TRUE(FVisas->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces));

    const uint32_t v1 = Visa("x"), v2 = Visa("y");
    EXPECT_FALSE(FVisas->ModifierCommentaireTableau({v1, v2}, QStringLiteral("vu"), OOT_AnnulerSiErreur));
    TypeVisaCahierDeTexte v;
    T<TXiVisaCahierDeTexte>().LireArticle(v2, v);
    EXPECT_EQ(v.Commentaire, QStringLiteral("vu"));
}

TEST_F(ServicesEnregistrements, AViolationRelationStoresTheParentCoursesAndGoesWithItsViolation) {
    const uint32_t pere = UnCours(), cours = UnCours(pere);
    const uint32_t perComplice = UnCours(), complice = UnCours(perComplice);
    TypeViolation violation;
    violation.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
    violation.FIdentite.FNumeroRessource = FArticles.Professeur(QStringLiteral("Durand"));
    uint32_t nViolation = 0;
    ASSERT_NO_THROW(FViolations->CreerSurModele(violation, nViolation));

    TypeRelationViolationCours relation;
    relation.FNumeroCours = cours;
    relation.FNumeroViolation = nViolation;
    relation.FContribution.FNumeroCompliceEsclave = complice;
    uint32_t nRelation = 0;
    FViolations->CreerRelationCoursSurModele(relation, nRelation);
    EXPECT_EQ(relation.FNumeroCoursPere, pere);
    EXPECT_EQ(relation.FContribution.FNumeroPereDeCompliceEsclave, perComplice);
    TypeRelationViolationCours stockee;
    T<TXiRelationViolationCours>().LireArticle(nRelation, stockee);
    EXPECT_EQ(stockee.FNumeroCoursPere, pere);

    TypeRelationViolationCours sansCours;
    sansCours.FNumeroCours = complice + 100;
    sansCours.FNumeroViolation = nViolation;
    uint32_t refusee = 0;
    EXPECT_ANY_THROW(FViolations->CreerRelationCoursSurModele(sansCours, refusee));

    FViolations->Supprimer(nViolation);
    EXPECT_FALSE(T<TXiViolation>().ExisteArticle(nViolation));
    EXPECT_FALSE(T<TXiRelationViolationCours>().ExisteArticle(nRelation));
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

} // namespace
} // namespace vsm
